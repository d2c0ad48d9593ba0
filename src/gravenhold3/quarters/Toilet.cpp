// The washroom: detergent, a mirror, and two drains for a flask's contents.

#include "gravenhold3/kinds/Drain.h"
#include "gravenhold3/kinds/Flicker.h"
#include "gravenhold3/kinds/Locker.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/SlidingDoor.h"
#include "gravenhold3/kinds/Supply.h"

namespace gh::gravenhold3 {
namespace {

// The tube's volume has two levels tied to the washroom door: opening doubles it to 0.4, shutting
// halves it to 0.2.
constexpr double TUBE_VOLUME_DOOR_OPEN = 0.4;
constexpr double TUBE_VOLUME_DOOR_SHUT = 0.2;

class ToiletWaypoint : public SlidingDoor {
public:
    ToiletWaypoint(Location& location, Flicker& tube)
        : SlidingDoor(location, {.name = "ToiletWaypoint",
                                 .sheet = "toilet_door"_pic,
                                 .closedHitMap = "toilet_door_HM"_hit,
                                 .openHitMap = "toilet_door_HM2"_hit,
                                 .target = "Quarters1",
                                 .openTime = 180,
                                 .openFrame = 2,
                                 .lastOpenFrame = 3,
                                 .marksPassage = true}),
          _tube(tube) {}

private:
    // Runs the ordinary door opening first and only then touches the tube, so the door's own
    // behaviour stays whole and the volume is added on top. `shut` mirrors this, and the two must
    // stay paired or the tube keeps the wrong level.
    void open(int ticks) override {
        SlidingDoor::open(ticks);
        _tube.volume = TUBE_VOLUME_DOOR_OPEN;
    }

    void shut() override {
        SlidingDoor::shut();
        _tube.volume = TUBE_VOLUME_DOOR_SHUT;
    }

    // Borrowed from the room, which owns both elements. The tube therefore has to be added before
    // the door that refers to it.
    Flicker& _tube;
};

class ToiletMirror : public Own<HotSpot> {
public:
    explicit ToiletMirror(Location& location)
        : ElementOf(location,
                    {.name = "ToiletMirror", .hitMap = "toilet_mirror_HM"_hit, .caption = "Mirror, mirror..."}) {
        setSheet("toilet_mirror"_pic, {{"fine", 1, 1, 5}, {"broken", 0, 0, 5}});
    }

    // The picture is derived from the saved flag on every update, so a mirror broken earlier still
    // shows as broken when the room is built again.
    void update() override { show(data().mirrorBroken ? "broken" : "fine"); }

private:
    void use(Point /*at*/) override {
        if (!data().mirrorBroken) {
            game.play("glassbreak"_snd);
            // Set before the elements are updated, because `update` reads this flag to pick the
            // frame. In the other order the mirror would go on showing "fine" after the crash.
            // Later clicks skip this block and only repeat the remark.
            data().mirrorBroken = true;
            locationReference.updateElements();
        }
        say("Somehow I just couldn't stare at my own reflection...");
    }
};

class Toilet : public Room {
public:
    explicit Toilet(Game& owner)
        : Room(owner, {.name = "Toilet", .picture = "toilet"_pic, .lightType = 11, .ambientLight = 0.8}) {
        // Built at the open-door level, and kept as a reference because the door needs it on the
        // next line.
        auto& tube = add<Flicker>(
            {.name = "ToiletDarkness", .sheet = "toilet_thisisawasteoftime"_pic, .volume = TUBE_VOLUME_DOOR_OPEN});
        add<ToiletWaypoint>(tube);
        add<Drain>({.name = "ToiletToilet",
                    .hitMap = "toilet_wc_HM"_hit,
                    .caption = "A toilet",
                    .text = "I don't have to use it right now."});
        // The condition reads `toiletLocker`, the same field that the locker below is given as its
        // `open` state. The detergent thus depends on the locker without either element knowing
        // the other, and both must keep naming the same field.
        add<Supply>({.name = "ToiletDetergent",
                     .hitMap = "toilet_detergents_HM"_hit,
                     .caption = "A stack of detergent bottles",
                     .item = &game.itemDetergent,
                     .held = &GameData::detergentTaken,
                     .text = "I've taken a bottle of detergent.",
                     .refusal = "I don't need more detergent now.",
                     .when = [this] { return data().toiletLocker; }});
        add<Locker>({.name = "ToiletLocker",
                     .sheet = "toilet_locker"_pic,
                     .hitMap = "toilet_locker_HM"_hit,
                     .open = &GameData::toiletLocker});
        add<ToiletMirror>();
        add<Remark>({.name = "ToiletShower",
                     .hitMap = "toilet_shower_HM"_hit,
                     .caption = "I would love to take a hot shower...",
                     .text = "Unfortunately there is no time for that."});
        // Caption and text are left out here, so the sink takes whatever defaults `Drain` declares
        // for them.
        add<Drain>({.name = "ToiletSink", .hitMap = "toilet_sink_HM"_hit});
    }
};

}  // namespace

LocationPtr makeToilet(Game& game) {
    return std::make_unique<Toilet>(game);
}

}  // namespace gh::gravenhold3
