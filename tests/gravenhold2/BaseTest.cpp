/*
 * Plays through the hideout's rooms: the door, Bill, the window and the cellar under its hatch.
 * The scripts mix actions, waits for a resting element and answers to a Decision, which leads back
 * to the room unless time runs out. The outcome is then read from data fields, the bar or the
 * ambient light.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {

using TheBase = Playing<Game>;

// Used on the open door, the key closes it without locking; the next use locks it, the third
// unlocks it, and a plain click then opens it. The waypoint is still cold right after that click,
// hence the last wait.
TEST_F(TheBase, TheDoorClosesLocksAndOpensAgain) {
    enter("gravenhold2", "Base1", {"time", "key"});
    play(R"(
        use key on Door1
        expect data baseDoorOpen false
        expect data baseDoorLocked false
        expect cold Base1Waypoint2
        wait 30
        use key on Door1
        expect said "I've locked the door."
        wait 30
        click Door1
        expect said "The door is locked."
    )");
    EXPECT_EQ(game().location().ambientLight, 0.7);
    play(R"(
        wait 30
        use key on Door1
        wait 30
        click Door1
        expect cold Base1Waypoint2
        wait 30
        click Base1Waypoint2
        await Outside1
    )");
}

TEST_F(TheBase, BillTalksInTurnOnceHealedAndNotOnceDrunk) {
    enter("gravenhold2", "Base2", {"time", "drug", "vodka"});
    play(R"(
        click Friend
        expect said "Can't stand the pain..."
        use drug on Friend
        expect lacks drug
        click Friend
        expect said "The pain is gone..."
        expect unsaid "hold it together"
        click Friend
        expect said "hold it together"
        use vodka on Friend
        expect said "Hic..."
        click Friend
        expect said "Drunk and passed out."
    )");
}

// An empty gun is refused before any question is asked. With one bullet loaded, No spares both
// Bill and the bullet, and the later shot at his body is refused as well, so ammo is still 1 at
// the end.
TEST_F(TheBase, BillDiesOnlyAfterAYesAndTheWeaponIsKept) {
    enter("gravenhold2", "Base2", {"time", "gun", "axe"});
    play(R"(
        use gun on Friend
        expect said "The gun has no ammo..."
        set ammo 1
        use gun on Friend
        await Decision
        click No
        await Base2
        expect data friendKilled false
        use axe on Friend
        await Decision
        click Yes
        await Base2
        expect data friendAxe true
        expect holds axe
        use gun on Friend
        expect said "He's dead."
        expect data ammo 1
    )");
}

// The day starts with 480 minutes, so mixing and bricking together cost 180. The shovel survives
// the work; the bricks are used up.
TEST_F(TheBase, MortarIsMixedAndTheWindowBrickedUp) {
    enter("gravenhold2", "Base3", {"time", "water", "cement", "bricks"});
    play(R"(
        click Base3Shovel
        click Base3Waypoint1
        await Base2
        use bricks on BaseWindow
        expect said "I'll need some mortar before I start."
        use water on BaseBetoniarka
        use shovel on BaseBetoniarka
        expect said "Something is missing."
        use cement on BaseBetoniarka
        use shovel on BaseBetoniarka
        await Decision
        click Yes
        await Base2
        use bricks on BaseWindow
        await Decision
        click Yes
        await Base2
        expect data minutes 300
        expect data baseWindowBricked 2
        expect lacks bricks
        expect holds shovel
    )");
    EXPECT_EQ(game().location().ambientLight, 0.6);
}

// State 4 skips the mixing, so the bricks lead straight to the question. The 170 minutes left do
// not cover the job, and work cut off by sunset must leave the window at 0.
TEST_F(TheBase, SunsetLeavesTheWindowOpen) {
    enter("gravenhold2", "Base2", {"time", "bricks"});
    play(R"(
        set baseBetorniarkaState 4
        set minutes 170
        use bricks on BaseWindow
        await Decision
        click Yes
        await ResultsStart
        expect data baseWindowBricked 0
        expect data endLocation "Base2"
    )");
}

// The first click on Hatch opens it, the second goes through. Inside, a click on Hatch2 shuts it
// and another opens it again.
TEST_F(TheBase, TheCutterOpensTheCellarAndTheHatchShutsThePlayerIn) {
    enter("gravenhold2", "Base3", {"time", "mcutter"});
    play(R"(
        click Hatch
        expect said "It's locked."
        click Padlock
        expect said "I have to find a way to open it."
        expect cold Padlock
        wait 130
        use mcutter on Padlock
        click Hatch
        click Hatch
        await Piwnica
        click PiwnicaRest
        expect said "a good place to hide"
        click Hatch2
        click PiwnicaWaypoint
        expect said "I should open the hatch first."
    )");
    EXPECT_EQ(game().location().ambientLight, 0.3);
    play(R"(
        wait 40
        click Hatch2
        click PiwnicaWaypoint
        await Base3
    )");
}

TEST_F(TheBase, ShootingThePadlockSpendsABullet) {
    enter("gravenhold2", "Base3", {"time", "gun"});
    play(R"(
        set ammo 2
        use gun on Padlock
        await Decision
        click Yes
        await Base3
        expect data baseHatchUnlocked true
        expect data ammo 1
        expect holds gun
    )");
}

TEST_F(TheBase, BillTakesThePillsFromAPressThatSlidesOntoHimAndWakesForAsLongAsItLasts) {
    for (const bool slides : {false, true}) {
        enter("gravenhold2", "Base2", {"drug"});
        data().friendHealed = false;
        const Point bill = on("Friend");
        restOn({bill});
        play("item drug");
        // One pass presses on Bill from the start, the other presses outside the elements and
        // slides onto him. The checks come before letGo because he has to stay awake while the
        // press is held.
        slide(slides ? offEverything() : bill, bill, 90);
        EXPECT_TRUE(data().friendHealed) << slides;
        EXPECT_NE(element("Friend").currentFrame(), 0) << slides;  // awake
        letGo();
    }
}

}  // namespace gh::gravenhold2
