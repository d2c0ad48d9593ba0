/*
 * Plays rooms of the third episode's crew quarters and the keypad on a locked door through short
 * scripts of clicks, waits and expectations, then checks the bar, the sounds and the record
 * directly. One fixture enters rooms with the light on; the other starts at the keypad and types
 * codes digit by digit. The scripts depend on their order, because a click changes which elements
 * are hot for the next one.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Quarters : public Playing<Game> {
protected:
    // The flag has to be set between the two entries, so that the wanted room already finds
    // fuseUsed true when it is entered. The second call passes no items, so those given at the
    // first must survive it.
    void enterLit(std::string_view room, std::initializer_list<std::string_view> items = {}) {
        enter("gravenhold3", "Quarters1", items);
        data().fuseUsed = true;
        enter("gravenhold3", room);
    }
};

TEST_F(Quarters, TheDarkMessHallOffersOnlyTheWayBack) {
    // Plain enter is used here instead of enterLit, so fuseUsed is not set and the room stays
    // dark.
    enter("gravenhold3", "Quarters1");
    play(R"(
        expect cold Quarters1Waypoint2
        expect cold Quarters1WaypointToilet
        expect cold QuartersDispenser
        expect cold QuartersBlood
        click 154,85
        expect said "It's too dark to see anything..."
        expect lacks knife
        click Quarters1Waypoint1
        reach Corridor3
    )");
}

TEST_F(Quarters, TheDispenserServesEachDishOnceAndHoldsTheRoomMeanwhile) {
    enterLit("Quarters1");
    // While the dispenser is open, the way out and the knife are cold. QuartersComputer3 closes it
    // again, which is why each round ends with that click before the next thing in the room is
    // tried.
    play(R"(
        click QuartersDispenser
        expect data dispenserOption 1
        expect cold Quarters1Waypoint1
        expect cold QuartersKnife
        click QuartersComputer2
        expect data dispenserOption 3
        expect cold QuartersComputer0
        click QuartersComputer3
        click QuartersDispenser
        click QuartersComputer2
        expect said "I don't need any more of that"
        click QuartersComputer0
        click QuartersComputer3
        click QuartersDispenser
        click QuartersComputer1
        click QuartersComputer3
        click QuartersKnife
        expect cold QuartersKnife
        expect unsaid "blood"
    )");
    // The exact list shows that asking for the first dish again added nothing: three dishes, then
    // the knife.
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "pad", "vodka", "ration", "pancakes", "knife"}));
    EXPECT_EQ(heard("scream2"), 1);
}

TEST_F(Quarters, BloodIsSampledAndPouredAwayInTheWashroom) {
    enterLit("Quarters1", {"flask"});
    // The door to the washroom takes two clicks at first, one to open it and one to go through.
    // Using the blood on the toilet gives the empty flask back and clears bloodTaken, so a sample
    // can be taken again.
    play(R"(
        click QuartersBlood
        expect said "I could take a blood sample if I had a container."
        use flask on QuartersBlood
        expect lacks flask
        expect data bloodTaken true
        click Quarters1WaypointToilet
        click Quarters1WaypointToilet
        await Toilet
        use blood on ToiletToilet
        expect unsaid "I don't have to use it right now."
        expect holds flask
        expect data bloodTaken false
        expect cold ToiletDetergent
        click ToiletLocker
        click ToiletDetergent
        expect holds detergent
        click ToiletMirror
        click ToiletMirror
        click ToiletShower
        expect hot ToiletSink
        click ToiletWaypoint
        click ToiletWaypoint
        await Quarters1
        click Quarters1WaypointToilet  # still open behind the player
        reach Toilet
    )");
    // The mirror is clicked twice above, yet the glass may be heard breaking only once.
    EXPECT_EQ(heard("glassbreak"), 1);
}

TEST_F(Quarters, TheGardenGivesLeavesAgainOnceTheyAreUsed) {
    enterLit("Quarters1");
    play(R"(
        click Quarters1Waypoint2
        await Quarters2
        click QuartersTank
        click QuartersDisc
        click QuartersPlant
        wait 31
        click QuartersPlant
        expect said "I don't need more plants now."
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "pad", "plasmaFuel", "disc", "plant"}));
    // Both traces of the plant are put back, the item in the bar and the flag in the record,
    // before another click has to yield one.
    game().inventory.removeItem("plant");
    play("set plantTaken false\n click QuartersPlant\n expect holds plant");
}

class Keypad : public Playing<Game> {
protected:
    void SetUp() override { enter("gravenhold3", "Tileroom2"); }

    // The digit becomes the end of the button's element name, so only characters that have such a
    // button can be typed.
    void type(std::string_view digits) {
        for (const char digit : digits) play(std::string("click ElementTileroom2Button") + digit);
    }
};

TEST_F(Keypad, TheRightCodeOpensTheBunkRoom) {
    // Back is pressed once with nothing typed; that must not disturb the digits that follow.
    play(R"(
        click ElementTileroom2Waypoint1
        await Quarters2
        click Quarters2WaypointRoom
        expect said "It's locked. But why...?"
        click Quarters2WaypointCode
        await Tileroom2
        click ElementTileroom2ButtonBack
    )");
    // The entry goes 0, 1, 9, then Back takes the 9 away, and 2, 3 complete the code 0123.
    type("019");
    play("click ElementTileroom2ButtonBack");
    type("23");
    // The light is set by hand to tell the two clicks on the room apart: the first leaves it on,
    // and only the second goes in and turns it off.
    play(R"(
        expect cold ElementTileroom2Button1
        click ElementTileroom2Waypoint1
        await Quarters2
        click Quarters2WaypointCode
        expect said "I've already unlocked it."
        set bedroomLight true
        click Quarters2WaypointRoom
        expect data bedroomLight true
        click Quarters2WaypointRoom
        reach Bedroom
        expect data bedroomLight false
    )");
}

TEST_F(Keypad, AWrongCodeCannotCountTwice) {
    type("4567");
    play(R"(expect said "NEXT FAILURE")");
    // A place without a digit holds -1, so the loop runs until the rejected code has been wiped.
    // The mouse must stay off all that time, or a fifth digit could be added to the old entry. The
    // limit of 60 ticks ends the wait if the wipe never comes.
    for (int tick = 0; tick < 60 && data().tileroomNumber4 != -1; ++tick) {
        ASSERT_FALSE(game().mouseActive) << "tick " << tick;
        play("wait 1");
    }
    type("8");
    EXPECT_EQ(data().tileroomNumber1, 8);
    EXPECT_FALSE(data().lockdown);
}

TEST_F(Keypad, ALockdownCostsAirAndRedrawsOnlyTheUnknownDigits) {
    // Ten lies just outside 0 to 9, so a place that still holds it was not redrawn. With two
    // digits known, code1 and code2 must keep 0 and 1.
    constexpr int NOT_A_DIGIT = 10;
    data().knownCodeNumbers = 2;
    data().code3 = data().code4 = NOT_A_DIGIT;
    // Eight nines are two wrong codes of four digits, and the second one starts the lockdown.
    type("99999999");
    play(R"(
        expect said "INITIATING A 30 MINUTE LOCKDOWN."
        await Quarters2
        expect data airTime 30
        expect data lockdown false
        expect data code1 0
        expect data code2 1
    )");
    EXPECT_LT(std::max(data().code3, data().code4), NOT_A_DIGIT);

    play("click Quarters2WaypointCode\n await Tileroom2");
    data().code1 = 5;
    // After one lockdown a single further wrong code is enough to end the game. The end is
    // recorded in Quarters2, not at the keypad where the code was typed.
    type("9999");
    play("reach ResultsStart\n expect data endLocation \"Quarters2\"");
}

}  // namespace
}  // namespace gh::gravenhold3
