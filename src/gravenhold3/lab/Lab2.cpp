/*
 * Sets up one room whose clickable parts react to the item on the pointer and keep their results
 * in the game data. The crystals and the remains both accept a gem through one shared helper, and
 * the remains also take a bomb and give it back. Each of these changes writes its flag first and
 * then updates the elements, which choose what to show from the flags. The press is ended last, so
 * that the same click does not go on to act on the new state.
 */
#include "gravenhold3/kinds/CrewLog.h"
#include "gravenhold3/kinds/Locker.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {
namespace {

constexpr int LONG_HOLD = 90;

/// Returns a held gem to the rest of the crystal. False if none is held.
bool tossGem(Game& game) {
    // The item in hand decides which flag is set, so these tests must come before useUpHeldItem():
    // "gem" sets gem1Dumped and "gem2" sets gem2Dumped. With neither in hand nothing changes, and
    // the caller picks its own reaction.
    if (game.holding("gem")) {
        game.gameData().gem1Dumped = true;
    } else if (game.holding("gem2")) {
        game.gameData().gem2Dumped = true;
    } else {
        return false;
    }
    game.play("ding02"_snd);
    game.mainLabel.type("I've tossed the crystal in with the rest of them.", LONG_HOLD);
    game.useUpHeldItem();
    game.location().updateElements();
    game.endPress();
    return true;
}

class Lab2Crystals : public Own<HotSpot> {
public:
    explicit Lab2Crystals(Location& ward)
        : ElementOf(ward, {.name = "Lab2Crystals",
                           .hitMap = "lab2_crystals_HM"_hit,
                           .caption = "This crystal is growing everywhere... "}) {}

private:
    // Holding "bomb" or "explosives" brings only a hint towards the remains and uses nothing up.
    // Otherwise a gem is tried first, and the closing remark is made only when tossGem() found
    // none, so one click brings one remark.
    void use(Point /*at*/) override {
        if (game.holding("bomb") || game.holding("explosives")) {
            say("I should plant the bomb by the source of all this.", LONG_HOLD);
            coolDown(*this, 1);
        } else if (!tossGem(game)) {
            say("Even after partly melting down, it's still spreading...", LONG_HOLD);
        }
    }
};

/// The remains that the crystal grows from, and the place for a bomb.
class Lab2Mummy : public Own<HotSpot> {
public:
    explicit Lab2Mummy(Location& ward)
        : ElementOf(ward, {.name = "Lab2Mummy",
                           .hitMap = "lab2_mummy_HM"_hit,
                           .caption = "We've found these mummified remains in space..."}) {
        // Both sequences are stills that begin and end on the same frame: 1 for the bare spot, 0
        // for the planted bomb.
        setSheet("lab_bomb"_pic, {{"taken", 1, 1, 5}, {"present", 0, 0, 5}});
    }

    void update() override { show(data().bombPlantedCrystal ? "present" : "taken"); }

private:
    // The order of the tests matters. An item in hand is dealt with before the planted bomb, so
    // the bomb can be picked up again only with an empty pointer. An item that is neither bomb,
    // explosives nor gem gets no answer, because the result of tossGem() is dropped.
    void use(Point at) override {
        if (game.holding("bomb") || game.holding("bomb2")) {
            plantBomb();
        } else if (game.holding("explosives") || game.holding("explosives2")) {
            say("Explosives need an igniter to work as a bomb...", LONG_HOLD);
        } else if (!game.selectedItem.empty()) {
            tossGem(game);
        } else if (data().bombPlantedCrystal) {
            takeBombBack(at);
        } else {
            say("It makes me really uneasy and tense.", LONG_HOLD);
        }
    }

    void plantBomb() {
        game.play("cloth01"_snd);
        game.play("computer_click1"_snd);
        game.play("computer_click2"_snd);
        say("Go to hell, you blue piece of crap...", LONG_HOLD);
        game.announce("[Use data pad to detonate]", 60);
        game.useUpHeldItem();
        setPlanted(true);
    }

    void takeBombBack(Point at) {
        game.play("cloth01"_snd);
        game.play("computer_click3"_snd);
        // Planting keeps no record of which item was used, so bombReinforced decides here:
        // itemBOmb2 if it is set, itemBOmb if not.
        game.inventory.addItem(data().bombReinforced ? game.itemBOmb2 : game.itemBOmb, at);
        say("I've picked up the bomb.", 60);
        setPlanted(false);
    }

    /// Ends the press, which would otherwise go on to undo what it has just done.
    void setPlanted(bool planted) {
        // Written before updateElements(), because update() reads this flag to choose the frame.
        data().bombPlantedCrystal = planted;
        locationReference.updateElements();
        game.endPress();
    }
};

/// The ward behind the laboratory.
class Lab2 : public Room {
public:
    explicit Lab2(Game& owner)
        : Room(owner, {.name = "Lab2", .picture = "engineering1"_pic, .lightType = 17, .ambientLight = 0.8}) {
        constexpr const char* HARMLESS = "Explosive materials... harmless without an igniter.";

        add<Stars>();
        add<Backdrop>("LabTlo2", "lab2"_pic);
        add<Locker>({.name = "LabLocker2",
                     .sheet = "lab2_locker"_pic,
                     .hitMap = "lab2_locker_HM"_hit,
                     .open = &GameData::labLocker2,
                     .pause = 1});
        // Visible only while labLocker2 is set, the same flag that the locker above uses as its
        // open state, so the locker has to be opened first.
        add<PickUp>({.name = "Lab2Explosives",
                     .sheet = "lab2_explosives"_pic,
                     .hitMap = "lab2_explosives_HM"_hit,
                     .caption = HARMLESS,
                     .item = &game.itemExplosives,
                     .taken = &GameData::explosivesTaken,
                     .sound = "cloth01"_snd,
                     .text = HARMLESS,
                     .frameTime = 5,
                     .visible = [this] { return data().labLocker2; },
                     .updatesRoom = true});
        add<Lab2Crystals>();
        add<Remark>({.name = "Lab2Crystals2",
                     .hitMap = "lab2_melted_HM"_hit,
                     .caption = "Pieces of melted crystal.",
                     .text = "It dissolved after my special shower. Good job, me."});
        add<Lab2Mummy>();
        add<Remark>({.name = "LabDoctor",
                     .hitMap = "lab2_doctor_HM"_hit,
                     .caption = "Doctor Viroza Zodevode... Poor soul.",
                     .text = "My god... It's growing in her head..."});
        // labOption also holds the page of the mixer's console, so this way can be taken only
        // while that console is off.
        add<Way>({.name = "Lab2Waypoint1",
                  .hitMap = "lab2_waypoint_HM"_hit,
                  .target = "Lab1",
                  .walkSound = 1,
                  .when = [this] { return data().labOption == MixerPage::Off; },
                  .onLeave = markPassage()});
        add<CrewLog>({.name = "Lab2Log", .sheet = "lab2_log"_pic, .hitMap = "lab2_log_HM"_hit, .page = PadPage::Log5});
        // Stays after the last add(), since the loop reaches only the elements that exist by now.
        for (const auto& element : elements()) element->behindParticles = true;
    }

    void init() override {
        Room::init();
        game.panic(0.12);
        game.setLoopedSound("glow"_snd);
    }
};

}  // namespace

LocationPtr makeLab2(Game& game) {
    return std::make_unique<Lab2>(game);
}

}  // namespace gh::gravenhold3
