/*
 * Plays the two yard scenes and the map beside them: the finds, the trap, and the generator that
 * feeds the fence. Most tests run a script of clicks and item uses, then check flags, the bar or
 * the number of times a sound was heard. Waits matter throughout, because the generator's switch
 * goes cold when thrown and the engine catches only some time later.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {

using TheYard = Playing<Game>;

// The trash has to be searched twice: the wires are still lacking after the first click, and the
// second one both yields them and turns the spot cold.
TEST_F(TheYard, AWalkRoundItYieldsEveryFind) {
    enter("gravenhold2", "Outside1", {"time"});
    play(R"(
        click OutsideTrash
        expect lacks wires
        click OutsideTrash
        expect cold OutsideTrash
        click Outside1Waypoint3
        await Outside0
        click OutsideBullet
        click OutsideMCutter
        expect data bullets 1
        click Outside0Waypoint
        await Outside1
        click Outside1Waypoint1
        await Base1
        click Base1Waypoint2
        await Outside1
        expect holds key
        expect holds wires
        expect holds bullets
        expect holds mcutter
        click Outside1Waypoint2
        await Outside2
        expect cold OutsideCar
        click Outside2Waypoint2
        await Map
    )");
}

// Each job asks for a decision before it costs anything. The clock stands at 240 after the digging
// and at 120 after the sticks, so laying them takes 120 minutes. Someone in the hole blocks the
// sticks before the question comes up. The shovel is kept, the branches are spent.
TEST_F(TheYard, TheHoleIsDugAndThenTakesTheSticks) {
    enter("gravenhold2", "Outside1", {"time", "shovel", "branches"});
    play(R"(
        use shovel on OutsideTrap
        await Decision
        click Yes
        await Outside1
        expect data minutes 240
        use shovel on OutsideTrap
        expect said "The hole is deep enough."
        set friend1Hole true
        use branches on OutsideTrap
        expect said "There is no room for other traps down there."
        set friend1Hole false
        use branches on OutsideTrap
        await Decision
        expect said "inside the hole?"
        click Yes
        await Outside1
        expect data minutes 120
        expect data trapDone true
        expect holds shovel
        expect lacks branches
    )");
}

// The frame numbers are not a plain binary code of the flags. In an open hole friend1Hole alone
// gives frame 2 and friend2Hole alone frame 3, but over the sticks alone the order turns round: 7
// is for friend2Hole and 8 for friend1Hole.
TEST_F(TheYard, TheTrapShowsWhatAndWhoIsInIt) {
    struct Case {
        bool hole, sticks, jeremy, bernard;
        int frame;
    };
    enter("gravenhold2", "Outside1");
    // One star goes from the iterator to the stored pointer, the other from the pointer to the
    // element. The name has to belong to the current location, because the result is used at once.
    const Element& trap = **std::ranges::find(game().location().elements(), "OutsideTrap", &Element::name);
    for (const Case& c : {Case{0, 0, 0, 0, 0},
                          {1, 0, 0, 0, 1},
                          {1, 0, 1, 0, 2},
                          {1, 0, 0, 1, 3},
                          {1, 0, 1, 1, 4},
                          {1, 1, 0, 0, 5},
                          {0, 1, 0, 0, 6},
                          {0, 1, 0, 1, 7},
                          {0, 1, 1, 0, 8},
                          {0, 1, 1, 1, 9}}) {
        data().holeDig = c.hole;
        data().trapDone = c.sticks;
        data().friend1Hole = c.jeremy;
        data().friend2Hole = c.bernard;
        // The flags are written straight into the data with no script step in between, so the
        // picture has to be brought up to date before its frame is read.
        game().location().updateElements();
        EXPECT_EQ(trap.framesSet->currentFrame(), c.frame);
    }
}

// The wires belong on the generator and the single wire on the fence, which can be worked on only
// while the engine is off. The wait of 2000 makes sure that the refused walker is not moved later
// on, and the car then leaves with the generator still on.
TEST_F(TheYard, ALiveFenceStopsAWalkerButNotTheCar) {
    enter("gravenhold2", "Outside2", {"time", "canister", "wires", "wire"});
    play(R"(
        click OutsideGenerator
        expect said "It seems to be out of fuel."
        use canister on OutsideGenerator
        await Decision
        click Yes
        await Outside2
        use wires on OutsideGenerator
        click OutsideGenerator
        expect cold OutsideGenerator
        use wire on OutsideFence
        expect said "Not while the generator is running."
        wait 130
        click OutsideGenerator
        expect data generatorStarted false
        use wire on OutsideFence
        await Decision
        click Yes
        await Outside2
        expect data minutes 270
        wait 200
        click OutsideGenerator
        click Outside2Waypoint2
        expect said "I can't touch the fence while the generator is on!"
        wait 2000
        expect location Outside2
        set gotCar true
        click OutsideCar
        await Map
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time"}));
    EXPECT_GT(heard("electric"), 0);
}

// The pointer stays on the generator between the clicks, so the caption has to change with the
// switch and not with a new hover.
TEST_F(TheYard, TheCaptionUnderThePointerFollowsTheSwitch) {
    enter("gravenhold2", "Outside2", {"time"});
    play(R"(
        set generatorPowered true
        hover OutsideGenerator
        click OutsideGenerator
    )");
    EXPECT_EQ(game().mainLabel.text(), "A generator is running.");
    play(R"(
        wait 100
        click OutsideGenerator
    )");
    EXPECT_EQ(game().mainLabel.text(), "A generator is not running.");
}

// One click sound stands for one throw of the switch; a second would mean that the same press had
// thrown it back.
TEST_F(TheYard, AHeldPressThrowsTheSwitchOnce) {
    enter("gravenhold2", "Outside2");
    play("sweep OutsideGenerator");
    EXPECT_EQ(heard("click01"), 1);
}

// The wait of 200 is spent on the map, so the engine catches there in silence. Its sound starts on
// the return to the scene, where the switch is found hot again.
TEST_F(TheYard, TheEngineCatchesUnheardOnceThePlayerHasLeft) {
    enter("gravenhold2", "Outside2", {"time"});
    play(R"(
        set generatorPowered true
        click OutsideGenerator
        click Outside2Waypoint2
        await Map
        wait 200
    )");
    EXPECT_EQ(heard("generator"), 0);
    play(R"(
        click MapBase
        await Outside2
        expect hot OutsideGenerator
    )");
    EXPECT_EQ(heard("generator"), 1);
}

// The ending begins while the engine's start is still pending. When the start comes due, it must
// neither move endScreen and endText on from 0 nor warm the switch up again.
TEST_F(TheYard, TheEngineCatchingLeavesTheNightAlone) {
    enter("gravenhold2", "Outside2", {"time"});
    play(R"(
        set generatorPowered true
        click OutsideGenerator
        set ending true
        wait 200
        expect data endScreen 0
        expect data endText 0
        expect cold OutsideGenerator
    )");
}

}  // namespace gh::gravenhold2
