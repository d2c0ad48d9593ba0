// The padded bay in front of the escape pod.

#include "gravenhold3/corridors/Corridor.h"
#include "gravenhold3/kinds/SlidingDoor.h"

namespace gh::gravenhold3 {
namespace {

/// The pod's door, which either access card unlocks for good.
class Corridor3bWaypoint3 : public SlidingDoor {
public:
    // The frames given here, 4 and 5, show the pod without its toolbox.
    explicit Corridor3bWaypoint3(Location& room)
        : SlidingDoor(room, {.name = "Corridor3bWaypoint3",
                             .sheet = "corridor_escapepod_door"_pic,
                             .closedHitMap = "corridor_escapepod_door_HM"_hit,
                             .openHitMap = "corridor_escapepod_door_HM2"_hit,
                             .target = "EscapePod",
                             .closedFrame = 1,
                             .openFrame = 4,
                             .lastOpenFrame = 5}) {
        // Frames 2 and 3 are the same open door with the toolbox still inside.
        addOpenSequence("open2", 2, 3);
        framesSet->sequences.push_back({"locked", 0, 0, 5});
    }

private:
    // Asks the game data each time, so the view through the door matches what the player has taken
    // from the pod.
    std::string_view openSequence() override { return data().toolboxTaken ? "open" : "open2"; }

    // The locked picture is laid over the base's shut one until the pod is unlocked, hence the
    // order.
    void shut() override {
        SlidingDoor::shut();
        if (!data().escapePodUnlocked) show("locked");
    }

    // The click that unlocks the door does not open it; another is needed. The card stays in the
    // inventory, as the flag alone remembers the unlocking. Both the accepted and the refused try
    // end in the same cooldown.
    void use(Point at) override {
        if (data().escapePodUnlocked) {
            SlidingDoor::use(at);
            return;
        }
        if (game.holdingCard()) {
            data().escapePodUnlocked = true;
            game.play("codesuccess"_snd);
            // Comes after the flag is set, so that the elements are refreshed with the door
            // already unlocked.
            locationReference.updateElements();
        } else {
            game.play("fail1"_snd);
            say("It requires an access card...");
        }
        coolDown(*this, 1);
    }
};

class Corridor3b : public Corridor {
public:
    explicit Corridor3b(Game& episode) : Corridor(episode, "Corridor3b", "corridor3b"_pic, 6) {
        addWay("Corridor3bWaypoint1", "wapoint_left"_hit, "Corridor2");
        addWay("Corridor3bWaypoint2", "wapoint_right"_hit, "Corridor3");
        add<Corridor3bWaypoint3>();
    }

    void init() override {
        data().cameraRevealed = true;
        Corridor::init();
    }
};

}  // namespace

LocationPtr makeCorridor3b(Game& game) {
    return std::make_unique<Corridor3b>(game);
}

}  // namespace gh::gravenhold3
