// The mess hall: dark until the corridor's fuse is in.

#include "gravenhold3/kinds/ConsoleOption.h"
#include "gravenhold3/kinds/ConsoleScreen.h"
#include "gravenhold3/kinds/Flicker.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/SlidingDoor.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {
namespace {

/// The hall's tube. Without power it also swallows every click that the way back has not taken.
class Quarters1Darkness : public Own<Flicker> {
public:
    explicit Quarters1Darkness(Location& location)
        : ElementOf(location, {.name = "Quarters1Darkness",
                               .sheet = "mess1b"_pic,
                               .steadiness = 0.94,
                               .litCount = 6,
                               .beforeLight = true,
                               .powered = [this] { return data().fuseUsed; }}) {
        setHitMap("black"_hit);
    }

    // The base update runs first and active is set after it, so the fuse has the last word: the
    // tube takes clicks just as long as the hall has no power.
    void update() override {
        Flicker::update();
        active = !data().fuseUsed;
    }

    void action(Point /*at*/, bool /*press*/) override { say("It's too dark to see anything..."); }

    /// The washroom has a tube of its own, which shines on through an open door.
    void showDoorOpen(bool open) { framesSet->changeBitmap(game.library[open ? "mess1c"_pic : "mess1b"_pic]); }
};

class Quarters1WaypointToilet : public SlidingDoor {
public:
    // Keeps a reference to the tube, which therefore has to be created before this door and live
    // in the same room.
    Quarters1WaypointToilet(Location& location, Quarters1Darkness& darkness, Condition when)
        : SlidingDoor(location, {.name = "Quarters1WaypointToilet",
                                 .sheet = "mess1_door"_pic,
                                 .closedHitMap = "mess1_door_HM"_hit,
                                 .openHitMap = "mess1_door_HM2"_hit,
                                 .target = "Toilet",
                                 .openFrame = 2,
                                 .lastOpenFrame = 3,
                                 .marksPassage = true,
                                 .when = std::move(when)}),
          _darkness(darkness) {}

private:
    // Besides opening the door, swaps the tube's sheet for the one with the washroom's light. shut
    // swaps it back, so the two overrides have to stay a pair or the light would shine through a
    // closed door.
    void open(int ticks) override {
        SlidingDoor::open(ticks);
        _darkness.showDoorOpen(true);
    }

    void shut() override {
        SlidingDoor::shut();
        _darkness.showDoorOpen(false);
    }

    Quarters1Darkness& _darkness;
};

// Turns the dispenser's page into a frame of its sheet: Menu gives 0, FoodServed 1, AlcoholServed
// 2 and any other page 3. The enum's order is the order of the frames, so moving a name changes
// the picture shown.
int dispenserFrame(DispenserPage page) {
    enum Frame { WELCOME, THANKS, VODKA, OFF };
    switch (page) {
        case DispenserPage::Menu:
            return WELCOME;
        case DispenserPage::FoodServed:
            return THANKS;
        case DispenserPage::AlcoholServed:
            return VODKA;
        default:
            return OFF;
    }
}

class QuartersKnife : public Own<HotSpot> {
public:
    QuartersKnife(Location& location, Condition when)
        : ElementOf(location, {.name = "QuartersKnife",
                               .hitMap = "mess1_knife_HM"_hit,
                               .caption = "A knife",
                               .when = std::move(when)}) {
        // The scare ends on frame 6, the same frame that taken shows, so the picture does not jump
        // when a later update switches from one to the other.
        setSheet("mess1_knife"_pic, {{"present", 0, 0, 5}, {"jumpscare", 0, 6, 2, End::Hold}, {"taken", 6, 6, 5}});
    }

    void update() override {
        HotSpot::update();
        // Has to follow the base update, which works with the when condition; a knife already
        // taken stays out of reach whatever that condition says.
        if (data().knifeTaken) active = false;
        show(data().knifeTaken ? "taken" : "present");
    }

private:
    void use(Point at) override {
        game.play("scream2"_snd);
        // The flag and active are set by hand and no room update is asked for here, since update
        // would show the taken frame at once in place of the scare.
        data().knifeTaken = true;
        active = false;
        locationReference.jitter = 200;
        // The shaking starts at 200, rises to 250 after half a second and drops to 100 after a
        // full one. Both delays are counted from the click.
        locationReference.delayedCall(0.5, [this] { locationReference.jitter = 250; });
        locationReference.delayedCall(1, [this] { locationReference.jitter = 100; });
        say(" ");  // Keeps captions off the screen during the scare.
        show("jumpscare");
        game.inventory.addItem(game.itemKnife, at);
    }
};

class QBloodDrop : public GameElement {
public:
    explicit QBloodDrop(Location& location) : GameElement(location, "QBloodDrop") {
        behindParticles = true;
        // The drip sound hangs on the looping sequence itself, so it keeps time with the falling
        // drop and needs no timer.
        setSheet("blood_drip"_pic, {{"idle", 0, 17, 1, End::Loop, [this] { gameReference.play("drip"_snd); }}});
    }

    void update() override { show("idle"); }
};

class QuartersBlood : public Own<HotSpot> {
public:
    explicit QuartersBlood(Location& location)
        : ElementOf(
              location,
              {.name = "QuartersBlood", .hitMap = "mess1_dead_HM"_hit, .caption = "So much blood everywhere..."}) {}

    void update() override { active = data().fuseUsed; }

private:
    void use(Point at) override {
        // The flask is checked first, so without one in hand the pilot asks for a container even
        // if a sample was taken before. With the flask, bloodTaken decides between a refusal and a
        // new sample.
        if (!game.holding("flask")) {
            say("I could take a blood sample if I had a container.");
        } else if (data().bloodTaken) {
            say("I don't need more blood now.");
        } else {
            game.play("meat"_snd);
            // The flask is used up: it leaves the inventory before the blood sample goes in, so
            // the pilot ends with one item in place of the other.
            game.inventory.removeItem("flask");
            game.inventory.addItem(game.itemBlood, at);
            data().bloodTaken = true;
            say("I've taken a blood sample.");
            coolDown(*this, 1);
        }
    }
};

class Quarters1 : public Room {
public:
    explicit Quarters1(Game& owner) : Room(owner, {.name = "Quarters1", .picture = "mess1"_pic}) {
        const Condition consoleOff = [this] { return data().dispenserOption == DispenserPage::Off; };
        // Takes consoleOff by value, because the local is gone once the constructor ends while the
        // elements go on asking the condition.
        const Condition litAndFree = [this, consoleOff] { return data().fuseUsed && consoleOff(); };

        add<Stars>();
        add<Backdrop>("Quarters1Tlo", "mess1"_pic);
        // Added ahead of the darkness and tied to the dispenser alone, not to the fuse, so that
        // the pilot can still walk out of the unlit hall.
        add<Way>({.name = "Quarters1Waypoint1",
                  .hitMap = "bottomwaypoint_HM"_hit,
                  .target = "Corridor3",
                  .walkSound = 1,
                  .when = consoleOff,
                  .onLeave = markPassage()});
        auto& darkness = add<Quarters1Darkness>();
        add<Way>({.name = "Quarters1Waypoint2",
                  .hitMap = "wapoint_right"_hit,
                  .target = "Quarters2",
                  .walkSound = 1,
                  .when = litAndFree,
                  .onLeave = markPassage()});
        add<Quarters1WaypointToilet>(darkness, litAndFree);
        // Waking the dispenser sets the page to Menu, which makes litAndFree false. The ways, the
        // washroom door, the knife and the dispenser's own hot spot then hold back until the page
        // is Off again.
        add<ConsoleScreen>({.name = "QuartersDispenser",
                            .sheet = "quarters_vending"_pic,
                            .hitMap = "mess1_vend_HM"_hit,
                            .caption = "Food dispenser",
                            .when = litAndFree,
                            .frame = [this] { return dispenserFrame(data().dispenserOption); },
                            .wake = [this] { data().dispenserOption = DispenserPage::Menu; }});
        addDish("QuartersComputer0", "lab_mixer_opt0_HM"_hit, game.itemRation, &GameData::foodTaken);
        addDish("QuartersComputer1", "lab_mixer_opt1_HM"_hit, game.itemPancakes, &GameData::pancakesTaken);
        addDish("QuartersComputer2", "lab_mixer_opt2_HM"_hit, game.itemVodka, &GameData::vodkaTaken,
                DispenserPage::AlcoholServed);
        // Works on the menu as well as on both served pages, and is what returns the page to Off
        // and so frees the rest of the room.
        add<ConsoleOption>({.name = "QuartersComputer3",
                            .hitMap = "lab_mixer_opt3_HM"_hit,
                            .sound = "computer_click1"_snd,
                            .when = std::not_fn(consoleOff),
                            .effect = [this](Point) { data().dispenserOption = DispenserPage::Off; }});
        add<QuartersKnife>(litAndFree);
        add<QBloodDrop>();
        add<QuartersBlood>();
    }

    void init() override {
        // Read from the fuse on entry and not fixed in the constructor, since the fuse belongs to
        // another room: with it in, the hall gets light type 12 at 0.8, without it type 0 at 1.
        // Both are set before Room::init runs.
        lightType = data().fuseUsed ? 12 : 0;
        ambientLight = data().fuseUsed ? 0.8 : 1;
        Room::init();
    }

private:
    void addDish(std::string rowName, HitMapName row, InventoryItem& dish, Flag taken,
                 DispenserPage served = DispenserPage::FoodServed) {
        // Holds the dish by reference, so the item has to outlive the room; the callers pass items
        // that belong to the game. The flag and the page are copied, as they are parameters that
        // end with this call.
        const auto serve = [this, &dish, taken, served](Point at) {
            game.play("vending"_snd);
            taken.in(data()) = true;
            game.inventory.addItem(dish, at);
            // Leaving the Menu page makes the dish rows inactive, so one visit to the menu serves
            // one dish. For the next, the pilot has to switch off and wake the dispenser again.
            data().dispenserOption = served;
        };
        add<ConsoleOption>(
            {.name = std::move(rowName),
             .hitMap = row,
             .when = [this] { return data().dispenserOption == DispenserPage::Menu; },
             .refusal = [this, taken] { return taken.in(data()) ? "I don't need any more of that" : ""; },
             .effect = serve});
    }
};

}  // namespace

LocationPtr makeQuarters1(Game& game) {
    return std::make_unique<Quarters1>(game);
}

}  // namespace gh::gravenhold3
