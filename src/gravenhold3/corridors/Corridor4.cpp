// The bow end: the steps up to the bridge, and the vent into which the doctor's key fell.

#include "gravenhold3/corridors/Corridor.h"
#include "gravenhold3/kinds/SlidingDoor.h"

namespace gh::gravenhold3 {
namespace {

// Hides the key until it is opened. ventOpen is the only link between the two: it switches this
// element off and is the condition on the key's pick-up.
class Vent : public Own<HotSpot> {
public:
    explicit Vent(Location& room) : ElementOf(room, {.name = "Vent", .hitMap = "vent_HM"_hit, .caption = "A vent"}) {
        setSheet("vent"_pic, {{"closed", 0, 0, 5}, {"open", 1, 1, 5}});
        behindParticles = true;
    }

    void update() override {
        // An open vent takes no more clicks, which leaves the spot to the key lying in it.
        active = !data().ventOpen;
        show(data().ventOpen ? "open" : "closed");
    }

private:
    void use(Point /*at*/) override {
        if (!game.holding("knife")) {
            say("It's held by some screws.");
            return;
        }
        // Passed by copy to the delayed calls, as this local is gone when they run. The sound is
        // heard three times, at once, after half a second and after one second.
        const auto turnScrew = [this] { game.play("valve"_snd); };
        turnScrew();
        locationReference.delayedCall(0.5, turnScrew);
        locationReference.delayedCall(1, turnScrew);
        // Set at once and not after the last screw, so the vent counts as open while two of the
        // sounds are still to come.
        data().ventOpen = true;
        // The knife is only put out of hand. It stays in the inventory, unlike the fuse, which the
        // fuse box removes.
        game.selectedItem.clear();
        game.endPress();
        // An empty line holds the key's caption back while the screws come out.
        game.mainLabel.type("");
        // Must follow the change of ventOpen, because update() reads it to swap the picture and to
        // deactivate the vent.
        locationReference.updateElements();
    }
};

class Corridor4 : public Corridor {
public:
    explicit Corridor4(Game& episode) : Corridor(episode, "Corridor4", "corridor4"_pic, 8) {
        addWay("Corridor4Waypoint1", "wapoint_left"_hit, "Corridor3");
        // This door has no lock or special view, so the plain class is enough.
        add<SlidingDoor>({.name = "Corridor4Waypoint2",
                          .sheet = "corridor_bridgedoor"_pic,
                          .closedHitMap = "corridor_bridgewaypoint"_hit,
                          .openHitMap = "corridor_bridgewaypointb"_hit,
                          .target = "Bridge",
                          .closedFrame = 1,
                          .openFrame = 0});
        // Taking the key depends on ventOpen, which is read on each check, so the pick-up needs no
        // call from the vent to become available.
        PickUp& key = add<PickUp>({.name = "CorridorKey",
                                   .sheet = "vent_key"_pic,
                                   .hitMap = "vent_key_HM"_hit,
                                   .caption = "A key",
                                   .item = &game.itemKey,
                                   .taken = &GameData::keyTaken,
                                   .sound = "keypick01"_snd,
                                   .text = "Someone must have dropped it here...",
                                   .frameTime = 5,
                                   .when = [this] { return data().ventOpen; },
                                   .updatesRoom = true});
        key.behindParticles = true;  // under the vent's slats
        add<Vent>();
    }
};

}  // namespace

LocationPtr makeCorridor4(Game& game) {
    return std::make_unique<Corridor4>(game);
}

}  // namespace gh::gravenhold3
