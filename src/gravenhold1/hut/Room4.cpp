// The back wall: the chest with the hammer, the table that gives the planks, and the hook for the bait.

#include "gravenhold1/hut/Hut.h"

namespace gh::gravenhold1 {
namespace {

// The chest takes three clicks: key2 unlocks it, the next opens it, and the last takes the hammer.
// chestUnlocked, chestOpen and hammerTaken are set in that order and are not cleared here.
class ElementRoom4Chest : public Own<HotSpot> {
public:
    explicit ElementRoom4Chest(Location& room)
        : ElementOf(room, {.name = "ElementRoom4Chest", .hitMap = "room4ChestHM"_hit}) {
        setSheet("room4Chest"_pic, {{"closed", 0}, {"open", 1}});
    }

    void update() override {
        show(data().chestOpen ? "open" : "closed");
        // A shut chest may be resting after a rattle, which must run its course.
        if (data().chestOpen) active = !data().hammerTaken;
    }

private:
    void use(Point at) override {
        // Each click does one step. Unlocking doesn't lift the lid, so the chest still looks shut
        // after the key has gone.
        if (!data().chestUnlocked) {
            tryLock();
        } else if (!data().chestOpen) {
            data().chestOpen = true;
            game.play("soundChest"_snd);
        } else {
            // The update at the end then makes the chest inactive, so the hammer can be taken
            // once.
            data().hammerTaken = true;
            game.inventory.addItem(game.itemHammer, at);
            say("I've found a hammer and some nails.");
            game.play("soundAxe"_snd);
        }
        // Needed after each step, because the flags alone change neither the look nor the
        // clickable state.
        update();
    }

    void tryLock() {
        if (game.holding("key2")) {
            data().chestUnlocked = true;
            // The key has done its work and leaves the inventory, unlike key1, which can turn the
            // lock of the door repeatedly.
            game.inventory.removeItem("key2");
            say("I've unlocked the chest.");
            game.play("soundUnlock"_snd);
        } else if (game.holding("key1")) {
            say("It doesn't fit in here.");
        } else {
            say("It's locked");
            game.play("soundLocked02"_snd);
            // The update that follows leaves active alone while the chest is shut, so this pause
            // is kept.
            rest(*this);
        }
    }
};

/// The table, and then the planks that the axe makes of it.
class ElementRoom4Meble : public Own<HotSpot> {
public:
    explicit ElementRoom4Meble(Location& room) : ElementOf(room, {.name = "ElementRoom4Meble"}) {
        setSheet("room4Meble"_pic, {{"normal", 0}, {"destroyed", 1}, {"gone", 2}});
    }

    void update() override {
        // Once the planks are taken there is nothing left to click, though the last look stays.
        active = !data().boardsTaken;
        if (data().tableChopped) {
            // Looks by the two flags: neither set gives "normal", chopped alone "destroyed", both
            // "gone". boardsTaken is set only after tableChopped.
            show(data().boardsTaken ? "gone" : "destroyed");
            setHitMap("room4MebleHMb"_hit);
        } else {
            show("normal");
            setHitMap("room4MebleHM"_hit);
        }
    }

private:
    void use(Point at) override {
        if (data().tableChopped) {
            // The planks go to the inventory as a single item. Laid at the door or the window,
            // they can be taken back from there, but not put back here.
            data().boardsTaken = true;
            game.inventory.addItem(game.itemPlanks, at);
            say("I could use those planks...");
            game.play("soundLogs"_snd);
        } else if (game.holding("axe")) {
            data().tableChopped = true;
            // The axe is used up by the first blow; later clicks need nothing in hand.
            game.inventory.removeItem("axe");
            game.play("soundChop"_snd);
        } else {
            say("A solid looking table.");
        }
        update();
    }
};

// The hook goes through four states: herb, empty, meat, poisoned meat. The first three have looks
// of their own, while the poison is told only by the text.
class ElementRoom4Hook : public Own<HotSpot> {
public:
    explicit ElementRoom4Hook(Location& room) : ElementOf(room, {.name = "ElementRoom4Hook"}) {
        setSheet("room4Hook"_pic, {{"herb", 0}, {"meat", 1}, {"empty", 2}});
    }

    void update() override {
        // The herb is tested first, so the meat cannot be hung before it has been taken down.
        if (!data().herbTaken) {
            show("herb");
            setHitMap("room4HookHM1"_hit);
        } else if (data().meatUsed) {
            show("meat");
            // Each look has its own hit map, so the two must be changed together.
            setHitMap("room4HookHM2"_hit);
        } else {
            show("empty");
            setHitMap("room4HookHM3"_hit);
        }
    }

private:
    void use(Point at) override {
        // One step a click, in the order of the states. A held potion does nothing to an empty
        // hook: without the meat the click ends in "A hook." and the potion is kept.
        if (!data().herbTaken) {
            takeHerb(at);
        } else if (!data().meatUsed && game.holding("meat")) {
            hangMeat();
        } else if (!data().meatUsed) {
            say("A hook.");
        } else if (game.holding("potion")) {
            // The potion is spent, and potionMeatUsed changes the answer to later clicks.
            poisonMeat();
        } else {
            // Nothing here takes the meat down again, so from now on a click just describes it.
            say(data().potionMeatUsed ? "A poisoned chunk of meat." : "A chunk of meat.");
        }
        update();
    }

    // The herb is one of the ingredients for the pot in Room2.
    void takeHerb(Point at) {
        data().herbTaken = true;
        game.inventory.addItem(game.itemHerb, at);
        say("I've found a dried herb.");
        game.play("soundHerb"_snd);
    }

    void hangMeat() {
        data().meatUsed = true;
        game.inventory.removeItem("meat");
        say("There... let's feed the beast.");
        // Twice at once, for a heavier slap than that of picking it up.
        game.play("soundMeat"_snd);
        game.play("soundMeat"_snd);
    }

    void poisonMeat() {
        data().potionMeatUsed = true;
        game.inventory.removeItem("potion");
        say("I've poured the potion on the meat.");
        game.play("soundSplash"_snd);
    }
};

// Keeps no pointers, because its elements speak to one another only through the record.
class LocationRoom4 : public Screen {
public:
    explicit LocationRoom4(Game& episode)
        : Screen(episode, {.name = "Room4", .picture = "room4"_pic, .lightType = 2, .ambientLight = 0.5}) {
        // The chest and the table take a plain Location, so add() can build them without the
        // room's own type.
        add<ElementRoom4Chest>();
        add<ElementRoom4Meble>();
        add<HutWaypoint>({.name = "ElementRoom4WaypointLeft", .turn = Turn::Left, .target = "Room3"});
        add<HutWaypoint>({.name = "ElementRoom4WaypointRight", .turn = Turn::Right, .target = "Room1"});
        add<ElementRoom4Hook>();
        // The fourth ingredient; it counts towards the three that the pot needs like the others.
        add<PickUp>({.name = "ElementRoom4Root",
                     .sheet = "room4Root"_pic,
                     .hitMap = "room4RootHM"_hit,
                     .item = &game.itemRoot,
                     .taken = &GameData::rootTaken,
                     .sound = "soundShroom"_snd,
                     .text = "I've found a root."});
        add<Remark>({.name = "ElementRoom4Barrels",
                     .hitMap = "room4BarrelsHM"_hit,
                     .text = "Barrels seem to be empty and no use to me."});
    }

    void init() override {
        updateElements();
        // The fire is behind the player here and is heard as softly as at the window wall, without
        // the pot.
        playFireSounds(*this, 0.25);
    }
};

}  // namespace

LocationPtr makeRoom4(Game& game) {
    return std::make_unique<LocationRoom4>(game);
}

}  // namespace gh::gravenhold1
