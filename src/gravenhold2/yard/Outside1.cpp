// The front yard: the door of the base, the trash bin, and the soft ground where a trap can go.

#include "gravenhold2/kinds/Hideout.h"

namespace gh::gravenhold2 {
namespace {

// Gives two finds on two presses: first the key, then the copper wires. It is switched off once
// both are taken, and throughout the night.
class OutsideTrash : public Own<HotSpot> {
public:
    explicit OutsideTrash(Location& yard) : ElementOf(yard, {.name = "OutsideTrash", .hitMap = "outside_trash"_hit}) {}

    void update() override { active = !(data().gotKey && data().gotWires) && !data().ending; }

private:
    void use(Point at) override {
        if (!data().gotKey) {
            data().gotKey = true;
            game.inventory.addItem(game.itemKey, at);
            say("There was a key in the trash.");
            game.play("keypick01"_snd);
        } else {
            data().gotWires = true;
            game.inventory.addItem(game.itemWires, at);
            say("There was a pair of copper wires in the trash.");
            game.play("pyk"_snd);
        }
        // Applied at once, so the bin goes dead with the second find and not a tick later.
        update();
    }
};

/// A hole, pointed sticks, or sticks in a hole. With only one of the two there is room for a friend.
class OutsideTrap : public Own<HotSpot> {
public:
    explicit OutsideTrap(Location& yard)
        : ElementOf(yard, {.name = "OutsideTrap",
                           .hitMap = "outside1_trap_HM"_hit,
                           .captionHold = 60,
                           .pressing = Pressing::Latched}) {
        setSheet("dol1"_pic, {{"none", 0},
                              {"hole", 1},
                              {"hole_f1", 2},
                              {"hole_f2", 3},
                              {"hole_f12", 4},
                              {"hole_sticks", 5},
                              {"sticks", 6},
                              {"sticks_f2", 7},
                              {"sticks_f1", 8},
                              {"sticks_f12", 9}});
    }

    // The picture is worked out afresh from the flags, so the methods below change only the game
    // data and never the picture itself.
    void update() override {
        show(sequence());
        active = !data().ending;
    }

private:
    bool untouched() const { return !data().holeDig && !data().trapDone; }
    // True with one friend or both, so code that tells the two cases apart has to test for both
    // first.
    bool baited() const { return data().friend1Hole || data().friend2Hole; }

    std::string sequence() const {
        if (untouched()) return "none";
        // Returned before any friend is looked at, because the sheet has no picture of a friend in
        // a hole with sticks.
        if (data().holeDig && data().trapDone) return "hole_sticks";
        // Builds a name that must exist in the sheet above. A hole with only the second friend
        // gives "hole", then "_f", then "2": "hole_f2", frame 3. With both friends it ends in
        // "_f12".
        std::string trap = data().holeDig ? "hole" : "sticks";
        if (baited()) trap += "_f";
        if (data().friend1Hole) trap += '1';
        if (data().friend2Hole) trap += '2';
        return trap;
    }

    std::string_view caption() const {
        if (data().friend1Hole && data().friend2Hole) return "Their meat should buy me some time.";
        if (baited()) return "He got what he deserved...";
        if (data().trapDone) return data().holeDig ? "A deep hole filled with pointed sticks" : "Pointed sticks";
        return data().holeDig ? "A deep hole." : "A good place for a trap.";
    }

    void hover() override { showCaption(caption()); }

    // An empty hand gets a hint only while the ground is untouched, and items other than the
    // shovel and the branches do nothing.
    void use(Point at) override {
        if (game.holding("shovel")) {
            offerShovel(at);
        } else if (game.holding("branches")) {
            offerBranches(at);
        } else if (game.selectedItem.empty() && untouched()) {
            remark("What should I place here?");
        }
    }

    void offerShovel(Point at) {
        // Digging is possible only on untouched ground. A hole with sticks is therefore reached in
        // one order: first the hole, then the sticks.
        if (!untouched()) {
            remark(data().holeDig ? "The hole is deep enough." : "I guess it's too late for digging a hole now.");
            return;
        }
        // The 240 minutes are half of the eight hours the intro speaks of. The press point is
        // copied into the callback, which needs it to put the shovel back.
        game.askTask(game.itemShovel, at, "Are you sure you want to dig a hole?",
                     {.minutes = 240, .helpSave = 60, .billSave = 30}, [this, at] { dig(at); });
    }

    void dig(Point at) {
        data().holeDig = true;
        game.play("digger"_snd);
        // The shovel goes back to the player, whereas setSticks() uses the branches up.
        game.putBack(game.itemShovel, at);
        finishWork("Phew.");
    }

    void offerBranches(Point at) {
        // A friend takes the place of the second trap, whether he lies in a hole or among sticks.
        if (baited()) {
            remark("There is no room for other traps down there.");
            return;
        }
        // Works with or without a hole; only the question differs. At 120 minutes it is listed at
        // half the time of the digging.
        game.askTask(game.itemBranches, at,
                     data().holeDig ? "Are you sure you want to build a pointed-sticks trap inside the hole?"
                                    : "Are you sure you want to build a pointed-sticks trap here? ",
                     {.minutes = 120, .helpSave = 30, .billSave = 15}, [this] { setSticks(); });
    }

    void setSticks() {
        data().trapDone = true;
        game.play("nailed"_snd);
        game.inventory.removeItem("branches");
        finishWork("That should work...");
    }

    void finishWork(std::string_view line) {
        // Updates the whole yard before the remark, so that the new trap is already seen when the
        // line is spoken.
        locationReference.updateElements();
        remark(line);
    }
};

class Outside1 : public Hideout {
public:
    explicit Outside1(Game& episode)
        : Hideout(episode, {.name = "Outside1", .picture = "outside1"_pic, .lightType = 1, .ambientLight = 0.9}) {
        addWay("Outside1Waypoint1", "outside1_waypoint1"_hit, "Base1", walk::Gravel);
        addWay("Outside1Waypoint2", "wapoint_right"_hit, "Outside2", walk::Gravel);
        addWay("Outside1Waypoint3", "wapoint_left"_hit, "Outside0", walk::Gravel);
        add<OutsideTrash>();
        add<OutsideTrap>();
        // Added after the other elements, since ResultText is to be the last one in its room. This
        // room's value is 2, which takes the night up at the trap.
        addNight(ResultText::Room::Outside1);
    }

private:
    void arrive() override {
        // The main room's window faces this yard.
        setPicture(data().windowBricked() ? "outside1_bricked"_pic : "outside1"_pic);
        // Both values are handed to the base class on each arrival; the side yard passes a smaller
        // first one.
        hearOutdoors(0.1, 0.5);
    }
};

}  // namespace

LocationPtr makeOutside1(Game& game) {
    return std::make_unique<Outside1>(game);
}

}  // namespace gh::gravenhold2
