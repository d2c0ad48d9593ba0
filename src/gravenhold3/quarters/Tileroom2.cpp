// The bunk room's keypad. One wrong code draws a warning, every later one a lockdown.

#include <algorithm>

#include "gravenhold3/kinds/Flicker.h"
#include "gravenhold3/kinds/Room.h"

namespace gh::gravenhold3 {
namespace {

// Runs the keypad: keys write digits into the entry slots of the game data, the readout draws them
// and the status light judges the entry once it is full. Each key press ends in an update of the
// room, which the light receives first, so its verdict already counts for the displays and keys
// after it. A right entry sets codeDone, which unlocks the door in Quarters2. A wrong one closes
// the mouse until the blink has ended, or, in a lockdown, until the pilot has been moved out.
constexpr int LOCKDOWN_MINUTES = 30;

// The count doubles as the index of the next free slot, which holds because digits are added and
// removed at the end alone, so the entry has no gaps.
int digitsEntered(const GameData& data) {
    return static_cast<int>(std::ranges::count_if(CODE_ENTRY, [&](auto slot) { return data.*slot != NO_DIGIT; }));
}

bool entryIsRight(const GameData& data) {
    // Both lists hold pointers to members of the game data, so the entry is compared with the code
    // drawn for this game, place by place.
    return std::ranges::equal(CODE_ENTRY, CODE, [&](auto slot, auto digit) { return data.*slot == data.*digit; });
}

void clearEntry(GameData& data) {
    for (const auto slot : CODE_ENTRY) data.*slot = NO_DIGIT;
}

/// The status light, which also judges a full entry. It comes first, so that the keys already see its verdict.
class ElementTileroom2Light : public Own<> {
public:
    explicit ElementTileroom2Light(Location& location) : ElementOf(location, "ElementTileroom2Light") {
        beforeLight = true;
        setSheet("buttons_light"_pic, {{"red", 0, 0, 1, End::Hold},
                                       {"green", 2, 2, 1, End::Hold},
                                       {"fail", 0, 1, 60, End::Rewind, [this] { endBlink(); }}});
    }

    void update() override {
        // Red is just the starting point: a verdict further down in the same pass replaces it with
        // fail or green.
        if (!data().codeDone) show("red");
        if (digitsEntered(data()) == CODE_LENGTH) {
            if (entryIsRight(data())) {
                // Set before the check below, so the press that completes the code also turns the
                // light green in the same update.
                data().codeDone = true;
            } else {
                reject();
            }
        }
        if (data().codeDone) {
            show("green");
            game.play("codesuccess"_snd);
        }
    }

private:
    void reject() {
        constexpr int HOLD = 240;
        constexpr Point POSITION{120, 40};
        if (data().codeWrong) {
            game.announce("Computer: \"INVALID CODE. INITIATING A 30 MINUTE LOCKDOWN.\"", HOLD, POSITION);
            data().lockdown = true;
            locationReference.delayedCall(2, [this] { sitOutLockdown(); });
        } else {
            game.announce("Computer: \"INVALID CODE. NEXT FAILURE WILL RESULT IN A 30 MINUTE LOCKDOWN.\"", HOLD,
                          POSITION);
        }
        // Has to come after the branch above, which still needs the old value. The first mistake
        // finds false and gets the warning; the next finds true and gets the lockdown.
        data().codeWrong = true;
        game.mouseActive = false;
        game.play("failcode01"_snd);
        show("fail");
    }

    /// Input returns no sooner than this: a key pressed on a full entry would have it judged a second time.
    void endBlink() {
        // The slots must be empty before the update, or the light would find the same full entry
        // again and turn a first mistake straight into a lockdown.
        clearEntry(data());
        locationReference.updateElements();
        if (!data().lockdown) game.mouseActive = true;
    }

    /// Input stays closed until the curtain opens on the next room.
    void sitOutLockdown() {
        game.goThroughBlack("Quarters2", Pace::Slow);
        clearEntry(data());
        // The code changes with each lockdown, so digits ruled out before it prove nothing
        // afterwards.
        game.drawCode();
        game.passTime(LOCKDOWN_MINUTES);
    }
};

/// One place of the readout. Digits come in from the right.
class Display : public Own<> {
public:
    Display(Location& location, int place, PictureName sheet)
        : ElementOf(location, "ElementTileroom2Number" + std::to_string(place + 1)), _place(place) {
        beforeLight = true;
        setSheet(sheet, {{"null", 0, 0, 1, End::Hold}});
        for (int digit = 0; digit <= 9; ++digit) {
            // Frame 0 is the empty place, so each digit sits one frame further on: 7 shows frame
            // 8. The sequence is named after the digit, which is how update finds it.
            framesSet->sequences.push_back({std::to_string(digit), digit + 1, digit + 1, 1, End::Hold});
        }
    }

    void update() override {
        // Shifts the entry to the right edge. With a length of 4 and two digits entered, places 0
        // and 1 give -2 and -1 and stay empty, while places 2 and 3 show slots 0 and 1.
        const int slot = _place - (CODE_LENGTH - digitsEntered(data()));
        show(slot < 0 ? "null" : std::to_string(data().*CODE_ENTRY[slot]));
    }

private:
    int _place;
};

class Key : public Own<HotSpot> {
public:
    /// The key without a digit takes the last one back.
    Key(Location& location, std::optional<int> digit, PictureName sheet, HitMapName hitMap)
        : ElementOf(location,
                    {.name = "ElementTileroom2Button" + (digit ? std::to_string(*digit) : "Back"), .hitMap = hitMap}),
          _digit(digit) {
        setSheet(sheet, {{"wait", 0, 0, 1, End::Rewind}, {"press", 0, 1, 2, End::Rewind}});
    }

    void update() override { active = !data().codeDone && !data().lockdown; }

private:
    void use(Point /*at*/) override {
        show("press");
        const int entered = digitsEntered(data());
        // Tests whether the key has a digit, not its value, so the 0 key counts as well. With two
        // digits entered, a digit goes into slot 2 and the back key empties slot 1; the bounds
        // make a digit on a full entry and a step back on an empty one do nothing.
        if (_digit && entered < CODE_LENGTH) data().*CODE_ENTRY[entered] = *_digit;
        if (!_digit && entered > 0) data().*CODE_ENTRY[entered - 1] = NO_DIGIT;
        game.play("click01"_snd);
        locationReference.updateElements();
    }

    std::optional<int> _digit;
};

class LocationTileroom2 : public Room {
public:
    explicit LocationTileroom2(Game& owner)
        : Room(owner, {.name = "Tileroom2", .picture = "tileroom2"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<ElementTileroom2Light>();
        add<Display>(0, "tileroom2_numbers1"_pic);
        add<Display>(1, "tileroom2_numbers2"_pic);
        add<Display>(2, "tileroom2_numbers3"_pic);
        add<Display>(3, "tileroom2_numbers4"_pic);
        add<Key>(1, "buttons_1"_pic, "buttons_1_HM"_hit);
        add<Key>(2, "buttons_2"_pic, "buttons_2_HM"_hit);
        add<Key>(3, "buttons_3"_pic, "buttons_3_HM"_hit);
        add<Key>(4, "buttons_4"_pic, "buttons_4_HM"_hit);
        add<Key>(5, "buttons_5"_pic, "buttons_5_HM"_hit);
        add<Key>(6, "buttons_6"_pic, "buttons_6_HM"_hit);
        add<Key>(7, "buttons_7"_pic, "buttons_7_HM"_hit);
        add<Key>(8, "buttons_8"_pic, "buttons_8_HM"_hit);
        add<Key>(9, "buttons_9"_pic, "buttons_9_HM"_hit);
        add<Key>(0, "buttons_0"_pic, "buttons_0_HM"_hit);
        add<Key>(std::nullopt, "buttons_back"_pic, "buttons_back_HM"_hit);
        add<Flicker>({.name = "Tileroom2Darkness",
                      .sheet = "tileroomDarkness"_pic,
                      .volume = 0.25,
                      .beforeLight = true,
                      .powered = [] { return true; }});
        add<HotSpot>({.name = "ElementTileroom2Waypoint1",
                      .hitMap = "tileroom2_waypoint1_HM"_hit,
                      .effect = [this](Point) { stepBack(); }});
    }

private:
    void stepBack() {
        // During a lockdown the pilot is already being taken to Quarters2 through black, and a
        // walk of his own would cut across that.
        if (!data().lockdown) game.walkTo("Quarters2");
    }
};

}  // namespace

LocationPtr makeTileroom2(Game& game) {
    return std::make_unique<LocationTileroom2>(game);
}

}  // namespace gh::gravenhold3
