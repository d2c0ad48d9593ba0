// The entrance room: the front door, and the way out to the yard.

#include "gravenhold2/base/Door1.h"
#include "gravenhold2/kinds/Hideout.h"

namespace gh::gravenhold2 {
namespace {

/// The doorway. Its hot area is that of the closed leaf, and is there only while the door stands open.
class Base1Waypoint2 : public Own<Way> {
public:
    explicit Base1Waypoint2(Location& room)
        : ElementOf(room,
                    {.name = "Base1Waypoint2", .caption = "Outside", .target = "Outside1", .walkSound = walk::Gravel}) {
    }

    void update() override {
        active = !data().ending;
        if (data().baseDoorOpenDelay) return;
        setHitMap(data().baseDoorOpen ? "base1_door_HM1"_hit : HitMapName{});
        active = active && data().baseDoorOpen;
    }
};

class Base1 : public Hideout {
public:
    explicit Base1(Game& episode)
        : Hideout(episode, {.name = "Base1", .picture = "base1"_pic, .lightType = 2, .ambientLight = 0.8}) {
        add<Base1Waypoint2>();
        add<Door1>();
        addWay("Base1Waypoint1", "wapoint_left"_hit, "Base2", walk::Floor);
        addNight(ResultText::Room::Base1);
    }

private:
    void arrive() override {
        data().baseDoorOpenDelay = false;
        hearOutdoors(0.05, 0.2);
    }
};

}  // namespace

LocationPtr makeBase1(Game& game) {
    return std::make_unique<Base1>(game);
}

}  // namespace gh::gravenhold2
