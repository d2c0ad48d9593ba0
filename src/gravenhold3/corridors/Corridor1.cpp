// The stern end: engineering, the laboratory, and the fuse box of the mess hall.

#include "gravenhold3/corridors/Corridor.h"
#include "gravenhold3/kinds/SlidingDoor.h"

namespace gh::gravenhold3 {
namespace {

/// The engineering door. While it is jammed it leads only to a closer look at itself.
class Corridor1Waypoint1 : public Own<HotSpot> {
public:
    // Registers both pictures of the door up front; update() only chooses between them by name.
    explicit Corridor1Waypoint1(Location& room)
        : ElementOf(room, {.name = "Corridor1Waypoint1", .hitMap = "corridor1_waypoint_1"_hit}) {
        setSheet("corridor1_engineering_door"_pic, {{"locked", 1, 1, 5}, {"open", 0, 0, 5}});
    }

    // Hit map and picture follow the same flag that use() reads, so what the player sees, where
    // the click lands and where it leads agree after an update.
    void update() override {
        const bool released = data().engineeringHandleDown;
        setHitMap(released ? "corridor1_waypoint_1b"_hit : "corridor1_waypoint_1"_hit);
        show(released ? "open" : "locked");
    }

private:
    void use(Point /*at*/) override { game.walkTo(data().engineeringHandleDown ? "Engineering1" : "EngineeringDoor1"); }
};

/// The laboratory door.
class Corridor1Waypoint3 : public SlidingDoor {
public:
    explicit Corridor1Waypoint3(Location& room)
        : SlidingDoor(room, {.name = "Corridor1Waypoint3",
                             .sheet = "corridor1_lab_door"_pic,
                             .closedHitMap = "corridor1_waypoint3"_hit,
                             .openHitMap = "corridor1_waypoint3b"_hit,
                             .target = "Lab1",
                             .closedFrame = 2,
                             .openFrame = 0,
                             .lastOpenFrame = 1}) {
        // The sealed picture is frame 3, outside the closed and open frames given to the base, so
        // it needs a sequence of its own before shut() can name it.
        framesSet->sequences.push_back({"sealed", 3, 3, 5});
    }

private:
    /// After the blast the shut door shows the section sealed behind it.
    void shut() override {
        // The base goes first, so that the sealed picture replaces whatever it shows for a shut
        // door.
        SlidingDoor::shut();
        if (data().labDestroyed) show("sealed");
    }

    // Only a shut door to a destroyed laboratory refuses. If it is already open, or the laboratory
    // still stands, the click goes to the base as for any sliding door.
    void use(Point at) override {
        if (isOpen() || !data().labDestroyed) {
            SlidingDoor::use(at);
            return;
        }
        coolDown(*this, 1);
        game.play("fail1"_snd);
        game.announce("NO ACCESS - SECTION DESTROYED.");
        say("I think I blasted the whole lab for good.");
    }
};

// Moves through three states held in two flags: closed, open with an empty slot, and open with the
// fuse in. There is no way back from one to the one before.
class CorridorFuseBox : public Own<HotSpot> {
public:
    explicit CorridorFuseBox(Location& room)
        : ElementOf(room, {.name = "CorridorFuseBox", .hitMap = "corridor_fuse_box_HM"_hit, .caption = "A fuse box"}) {
        setSheet("corridor_fuse_box"_pic, {{"closed", 2, 2, 5}, {"open1", 0, 0, 5}, {"open2", 1, 1, 5}});
        behindParticles = true;
    }

    void update() override {
        // With the fuse in place the box stops taking clicks, which is why use() has no case for
        // it.
        active = !data().fuseUsed;
        if (data().fuseUsed) {
            show("open2");
        } else {
            show(data().fuseBoxOpen ? "open1" : "closed");
        }
    }

private:
    // One click makes one step. The first opens the box even if the fuse is already in hand, and a
    // second is needed to insert it.
    void use(Point /*at*/) override {
        if (!data().fuseBoxOpen) {
            data().fuseBoxOpen = true;
            game.play("valve"_snd);
            game.endPress();
            // The flags must be written before this call, since update() derives the picture from
            // them.
            locationReference.updateElements();
        } else if (game.holding("fuse")) {
            game.inventory.removeItem("fuse");
            // This flag reaches beyond the box: in Corridor3 it lets the light behind the mess
            // hall door start to flicker.
            data().fuseUsed = true;
            locationReference.updateElements();
            game.play("unlock03"_snd);
            say("I've inserted the fuse into the empty slot.");
        } else {
            say("One fuse is missing...");
        }
    }
};

class Corridor1 : public Corridor {
public:
    explicit Corridor1(Game& episode) : Corridor(episode, "Corridor1", "corridor1"_pic, 9) {
        add<Corridor1Waypoint1>();
        addWay("Corridor1Waypoint2", "wapoint_right"_hit, "Corridor2");
        add<Corridor1Waypoint3>();
        add<CorridorFuseBox>();
    }

    void init() override {
        game.setLoopedSound();
        Corridor::init();
    }
};

}  // namespace

LocationPtr makeCorridor1(Game& game) {
    return std::make_unique<Corridor1>(game);
}

}  // namespace gh::gravenhold3
