/*
 * Plays the opening of the third game: the intro, the airlock's countdown, its console, and the
 * walk outside for the gem. Two helpers set the scene, one with the countdown running and one with
 * it already aborted, and both arrive through a real change of location. The value of airlockTimer
 * tells the outcomes apart: it falls towards 0, ends at -10 when the airlock kills, and stands at
 * 10000 after an abort.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Airlock : public Playing<Game> {
protected:
    void startCountdown() {
        enter("gravenhold3", "MainMenu");
        data().startTextIndex = 8;
        // Setting the next location only asks for the change; the await below plays on until it
        // has happened. The data is prepared before that, so the scene is entered with it in
        // place.
        game().setNextLocation("Airlock");
        play("await Airlock");
    }

    void enterAborted(std::string_view location, std::initializer_list<std::string_view> items = {}) {
        enter("gravenhold3", "MainMenu", items);
        // These two values are the ones a successful abort leaves behind, as the abort test shows,
        // so the scene starts as if the console had been used properly.
        data().airlockTrap = true;
        data().airlockTimer = 10000;
        game().setNextLocation(location);
        play("await " + std::string(location));
    }
};

// Five rounds of two clicks and one more make eleven, which brings the sixth paragraph to its end;
// the twelfth click leaves. The timer still reads 1000 at that point, so reading slowly costs the
// player nothing.
TEST_F(Airlock, TheIntroSkipsNoLineAndHoldsTheCountdownBack) {
    enter("gravenhold3", "StartScreen");
    play("expect cold IntroText\n wait 60");
    for (int line = 1; line < 6; ++line) play("click IntroText\n click IntroText");
    play(R"(click IntroText
            expect said "CDSV Ruvared..."
            expect said "counting down to something."
            expect data airlockTimer 1000)");
    EXPECT_LE(game().dialogLabel.lines().size(), 14U);
    play("click IntroText\n await Airlock\n expect said \"33\"");
}

TEST_F(Airlock, LeftAloneTheCountdownKills) {
    startCountdown();
    // The wait is as long as the timer's own value and the script then finds 0, so the timer drops
    // by one for each unit waited. At 0 the console no longer opens, which closes the last way
    // out.
    session.wait(data().airlockTimer);
    play(R"(expect data airlockTimer 0
            expect cold AirlockWaypointInt
            click AirlockComputer
            expect data airlockComputer false
            reach ResultsStart
            expect data airlockTimer -10)");
    EXPECT_EQ(heard("alert1"), 34);
    EXPECT_EQ(heard("wind1"), 1);
}

// Row 4 switches the safety on, yet row 1 still kills. A wait of 12 is far too short for the
// countdown to run out, so the -10 comes from the row itself.
TEST_F(Airlock, TheFirstRowKillsEvenWithTheSafetyOn) {
    startCountdown();
    play(R"(click AirlockComputer
            click AirlockComputer4
            click AirlockComputer1
            wait 12
            expect data airlockTimer -10
            reach ResultsStart)");
}

// Row 3 aborts only after row 4; the first try, with row 2 pressed instead, leaves airlockTrap
// false. The inner door remains locked after the abort until row 2 is pressed on the reopened
// console.
TEST_F(Airlock, TheAbortNeedsTheSafetyAndLeavesTheBarShut) {
    startCountdown();
    play(R"(click AirlockComputer
            click AirlockComputer2
            click AirlockComputer3
            expect data airlockTrap false
            click AirlockComputer4
            click AirlockComputer3
            wait 40
            expect data airlockTimer 10000
            click AirlockWaypointInt
            expect said "The door is locked.")");
    EXPECT_EQ(heard("fail1"), 2);
    EXPECT_FALSE(game().location().inventoryEnabled);
    // The same row 4 that served the abort is now refused, because no suit is worn. Leaving must
    // not mention taking a suit off either.
    play(R"(click AirlockComputer
            click AirlockComputer4
            expect said "Without a space suit that would be suicide..."
            expect cold AirlockComputer3
            click AirlockComputer2
            expect cold AirlockComputer2
            expect cold AirlockComputer4
            click AirlockComputer
            click AirlockWaypointInt
            reach Corridor2
            expect unsaid "suit off")");
}

// A rattled exit goes cold for a while and then recovers. The wait of 40 is spent with the console
// open, where that recovery must not take effect; closing the console brings the exit back.
TEST_F(Airlock, TheRattledExitStaysColdUnderTheOpenConsole) {
    startCountdown();
    play(R"(click AirlockWaypointInt
            expect said "It's locked!"
            click AirlockComputer
            wait 40
            expect cold AirlockWaypointInt
            click AirlockComputer
            expect hot AirlockWaypointInt)");
}

// The order is strict: suit on, rows 4 and 3 for the outer door, then plate and rope before the
// jump. The gem stays cold until the junk is out of the way. Coming back clears spaceRopeUsed, and
// the suit returns to the bar at the inner door.
TEST_F(Airlock, TheWalkInSpaceFetchesTheGem) {
    enterAborted("Airlock", {"myself", "card1"});
    play(R"(click AirlockSuit
            expect lacks suit
            use card1 on AirlockSuit
            expect holds card1
            combine suit myself
            reach Black
            await Airlock
            click AirlockDoor
            expect said "The cold vacuum of space is behind this door."
            click AirlockComputer
            click AirlockComputer4
            expect cold AirlockComputer2
            click AirlockComputer3
            click AirlockComputer
            click AirlockDoor
            await Airlock2
            click Airlock2Waypoint2
            expect said "I could jump there, but how would I get back?"
            expect cold Airlock2Rope
            click Airlock2Plate
            click Airlock2Rope
            click Airlock2Waypoint2
            await Space
            expect cold SpaceGem
            click SpaceJunk1
            click SpaceJunk3
            click SpaceJunk2
            click SpaceGem
            expect holds gem
            click SpaceWaypoint
            await Airlock2
            click Airlock2Waypoint1
            await Airlock
            expect data spaceRopeUsed false
            click AirlockComputer
            click AirlockComputer3
            click AirlockComputer4
            click AirlockComputer2
            click AirlockComputer
            click AirlockWaypointInt
            expect said "I've taken the suit off."
            expect holds suit)");
}

TEST_F(Airlock, JunkPushedToTheLeftComesRoundAgain) {
    enterAborted("Space");
    // The junk is picked by its place in the element list and not by name, so index 3 has to stay
    // the piece that SpaceJunk1 moves.
    const Element& junk = *game().location().elements()[3];
    play("click SpaceJunk1\n wait 790");
    // The piece drifts past -390 and is found beyond 390 only 20 units later, so it has jumped to
    // the other side, at height -100, and not drifted back.
    EXPECT_LT(junk.bitmapX, -390);
    session.wait(20);
    EXPECT_GT(junk.bitmapX, 390);
    EXPECT_EQ(junk.bitmapY, -100);
}

}  // namespace
}  // namespace gh::gravenhold3
