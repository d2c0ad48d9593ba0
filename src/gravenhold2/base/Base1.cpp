// The entrance room: the front door, and the way out to the yard.

#include "gravenhold2/base/Door1.h"
#include "gravenhold2/kinds/Hideout.h"

namespace gh::gravenhold2 {
namespace {

class Base1Waypoint2 : public Own<Way> {
public:
    explicit Base1Waypoint2(Location& room)
        : ElementOf(room, {.name = "Base1Waypoint2", .caption = "Outside", .target = "Outside1", .walkSound = 6}) {}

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
        Element& doorway = add<Base1Waypoint2>();
        add<Door1>().doorway = &doorway;
        add<Way>({.name = "Base1Waypoint1",
                  .hitMap = "wapoint_left"_hit,
                  .target = "Base2",
                  .walkSound = 1,
                  .when = byDay()});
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
