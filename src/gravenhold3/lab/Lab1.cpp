/*
 * Builds the lab: the constructor of the room places its elements, and these run on flags in the
 * shared game data. While `labOption` is not Off, the conditions given to the elements here fail,
 * which puts them out of reach. Opening the locker brings the acid and the glasses into play, a
 * scan lights the analyzer's screen in the backdrop, and the door to "Lab2" waits for
 * `crystalWeakened`. Pictures are chosen from the flags in update(), so a changed flag shows once
 * the element concerned is updated.
 */
#include "gravenhold3/kinds/CrewLog.h"
#include "gravenhold3/kinds/Drain.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/SlidingDoor.h"
#include "gravenhold3/kinds/Stars.h"
#include "gravenhold3/kinds/Supply.h"
#include "gravenhold3/lab/Mixer.h"

namespace gh::gravenhold3 {
namespace {

// A cupboard with two flags: `labLockerUnlocked`, and `labLocker` for standing open. With the key
// in hand, the first use unlocks it and the next one opens it.
class LabLocker : public Own<HotSpot> {
public:
    explicit LabLocker(Location& lab) : ElementOf(lab, {.name = "LabLocker", .hitMap = "lab_locker_HM"_hit}) {
        setSheet("lab_locker"_pic, {{"closed", 2, 2, 5}, {"open1", 0, 0, 5}, {"open2", 1, 1, 5}});
        behindParticles = true;
    }

    void update() override {
        // Once open it is out of play, so it does not compete with the glasses and the acid, whose
        // condition needs `labLocker` to be set.
        active = !data().labLocker && data().labOption == MixerPage::Off;
        if (data().labLocker) {
            show(data().glassesTaken ? "open2" : "open1");
        } else {
            show("closed");
        }
    }

private:
    void use(Point /*at*/) override {
        if (data().labLockerUnlocked) {
            game.play("locker"_snd);
            data().labLocker = true;
            locationReference.updateElements();
        } else if (game.holding("key")) {
            game.inventory.removeItem("key");
            // No update is needed after this: neither the picture nor `active` depends on the
            // flag.
            data().labLockerUnlocked = true;
            game.play("unlock01"_snd);
        } else {
            say("It's locked.");
            game.play("locked01"_snd);
        }
    }
};

/// The room. The analyzer's screen in it stays dark until something has been scanned, then shows the readings.
class LabTlo : public Own<Backdrop> {
public:
    explicit LabTlo(Location& lab) : ElementOf(lab, "LabTlo", "lab1"_pic) {
        framesSet->sequences.push_back({"scanned", 1, 1, 5});
    }

    void update() override {
        Backdrop::update();
        const GameData& d = data();
        const bool scanned = d.analisedDetergent || d.analisedAcid || d.analisedDrugs || d.analisedAlcohol ||
                             d.analisedPlant || d.analisedBlood;
        show(scanned ? "scanned" : "idle");
    }
};

class Lab1Analiser : public Own<HotSpot> {
public:
    Lab1Analiser(Location& lab, const Condition& when, GameElement& room)
        : ElementOf(lab, {.name = "Lab1Analiser",
                          .hitMap = "lab_analyzer_HM"_hit,
                          .caption = "Chemical analyzer. I can use it to analyze components.",
                          .when = when,
                          .pressing = Pressing::EndsPress}),
          _room(room) {}

private:
    void use(Point /*at*/) override {
        // An ingredient is scanned, anything else in hand is refused, and an empty hand gets no
        // answer here.
        if (const Ingredient* ingredient = heldIngredient(game)) {
            scan(*ingredient);
        } else if (!game.selectedItem.empty()) {
            say("No reason to scan that...");
        }
    }

    void scan(const Ingredient& ingredient) {
        // Drops the selection without removing the item from the inventory, so a scan does not use
        // it up.
        game.selectedItem.clear();
        coolDown(*this, 0.5);
        game.play(ingredient.scanSound);
        data().*ingredient.analysed = true;
        say(" ");
        game.play("scan"_snd);
        game.announce("SCAN COMPLETE.\nResults uploaded to your data pad.", 60);
        // The flag must be set by now, as LabTlo reads it here. The backdrop alone is updated;
        // LabDoor's update() could shut a door that stands open.
        _room.update();
    }

    GameElement& _room;  ///< Its screen shows the readings from now on.
};

/// The ward's door. While the crystal holds it, it is only something to look at.
class LabDoor : public SlidingDoor {
public:
    LabDoor(Location& lab, const Condition& when)
        : SlidingDoor(lab, {.name = "LabDoor",
                            .sheet = "lab_door"_pic,
                            .closedHitMap = "lab_door_HM"_hit,
                            .openHitMap = "lab_door_HM2"_hit,
                            .caption = "The other side is covered with blue crystal...",
                            .target = "Lab2",
                            .lastOpenFrame = 2,
                            .when = when}) {
        // The sheet has the closed door in frame 0, the open one in 1 and 2, and the overgrown one
        // in 3.
        framesSet->sequences.push_back({"overgrown", 3, 3, 5});
        behindParticles = true;
    }

    void update() override {
        // Runs first because it shows "closed" or "open", which would otherwise replace
        // "overgrown".
        SlidingDoor::update();
        autoAction = !data().crystalWeakened;
        // When `previousLocation` was "Lab2", the base class has just opened the door, and that
        // picture is kept.
        if (!data().crystalWeakened && !isOpen()) show("overgrown");
    }

private:
    void use(Point at) override {
        // Tested before the base class chooses between opening and walking through, so the crystal
        // bars an open door as well.
        if (!data().crystalWeakened) return say("It won't open. The crystal is holding the door in place.");
        SlidingDoor::use(at);
    }
};

class Lab1 : public Room {
public:
    explicit Lab1(Game& owner)
        : Room(owner, {.name = "Lab1", .picture = "engineering1"_pic, .lightType = 10, .ambientLight = 0.8}) {
        const Condition consoleOff = [this] { return data().labOption == MixerPage::Off; };
        // Holds its own copy of `consoleOff`, since the constructor's local variables are gone
        // when the elements ask later.
        const Condition lockerInReach = [this, consoleOff] { return consoleOff() && data().labLocker; };

        add<Stars>();
        // Made before the analyzer, which keeps this reference and updates the backdrop after a
        // scan.
        auto& room = add<LabTlo>();
        // Leaving writes "Lab1" to `previousLocation`; a SlidingDoor with that target then stands
        // open on arrival.
        add<Way>({.name = "Lab1Waypoint1",
                  .hitMap = "bottomwaypoint_HM"_hit,
                  .target = "Corridor1",
                  .walkSound = 1,
                  .when = consoleOff,
                  .onLeave = markPassage()});
        addMixer(*this);
        auto& flask = add<PickUp>({.name = "LabFlask",
                                   .sheet = "lab_vial"_pic,
                                   .hitMap = "lab_vial_HM"_hit,
                                   .caption = "An empty flask",
                                   .item = &game.itemFlask,
                                   .taken = &GameData::flaskTaken,
                                   .sound = "glass"_snd,
                                   .frameTime = 5,
                                   .when = consoleOff,
                                   .updatesRoom = true});
        flask.behindParticles = true;
        add<PickUp>({.name = "LabGlasses",
                     .hitMap = "lab_glasses_HM"_hit,
                     .caption = "Protective glasses",
                     .item = &game.itemGlasses,
                     .taken = &GameData::glassesTaken,
                     .sound = "pyk"_snd,
                     .text = " ",
                     .when = lockerInReach,
                     .updatesRoom = true});
        add<Supply>({.name = "LabAcid",
                     .hitMap = "lab_acid_HM"_hit,
                     .caption = "A stack of acid bottles",
                     .item = &game.itemAcid,
                     .held = &GameData::acidTaken,
                     .text = "I've taken a bottle of acid.",
                     .refusal = "I don't need any more acid now.",
                     .when = lockerInReach});
        add<Supply>({.name = "LabMedic",
                     .hitMap = "lab_medic_HM"_hit,
                     .caption = "First aid kit",
                     .item = &game.itemDrug,
                     .held = &GameData::drugsTaken,
                     .text = "I've taken some antibiotics.",
                     .refusal = "I don't need more antibiotics now.",
                     .when = consoleOff});
        add<LabLocker>();
        add<Lab1Analiser>(consoleOff, room);
        add<Way>({.name = "Lab1Recepie",
                  .hitMap = "lab_paper_HM"_hit,
                  .target = "Recepie",
                  .when = consoleOff,
                  .onLeave = [this] { game.play("paper01"_snd); }});
        add<Drain>({.name = "LabSink", .hitMap = "lab_sink"_hit, .when = consoleOff});
        add<LabDoor>(consoleOff);
        // The condition is one half of the test: CrewLog also goes out of play once Log4 has been
        // downloaded.
        add<CrewLog>({.name = "LabLog",
                      .sheet = "lab_log"_pic,
                      .hitMap = "lab_log_HM"_hit,
                      .page = PadPage::Log4,
                      .when = consoleOff});
    }

    void init() override {
        Room::init();
        // Comes after Room::init(), which calls panic() without a value, so that the lab's own
        // value is the later one.
        game.panic(0.12);
        game.setLoopedSound("glow"_snd, 0.25);
    }
};

}  // namespace

LocationPtr makeLab1(Game& game) {
    return std::make_unique<Lab1>(game);
}

}  // namespace gh::gravenhold3
