/*
 * Plays the puzzles of the hut's rooms through short scripts and checks what the player would
 * notice. A test enters a room with the items it needs, and play then runs its commands in order:
 * clicks, uses and waits mixed with expectations on game data, spoken lines, held items and
 * whether an element is hot or cold. State carries over from one play call to the next within a
 * test, so the order of commands matters, and some waits are needed because an element rests after
 * a click.
 */
#include "gravenhold1/Game.h"
#include "support/Playing.h"

#include <string>

namespace gh::gravenhold1 {

using Hut = Playing<Game>;

TEST_F(Hut, TheAxeAndTheChainEachAnswerWhereTheyAreDrawn) {
    enter("gravenhold1", "Outside");
    // The blade's edge nearest the chain is the axe's; the chain's lowest link is the chain's.
    play(R"(
        click 79,127
        expect holds axe
        expect lacks chain
        click 87,111
        expect holds chain
    )");
}

// The first use of the key just shuts the open door, which cuts off the way outside; the second
// use locks it. The two clicks that follow at once make a single knock.
TEST_F(Hut, TheDoorShutsLocksAndKnocksOnceAtATime) {
    enter("gravenhold1", "Room1", {"key1"});
    EXPECT_EQ(game().location().ambientLight, 0.8);
    play(R"(
        click ElementRoom1Szafa
        expect said "I could push this but it's blocked."
        use key1 on ElementRoom1Door
        expect data doorLocked false
        expect cold ElementRoom1WaypointOutside
        use key1 on ElementRoom1Door
        expect said "I've locked the door..."
        click ElementRoom1Door
        click ElementRoom1Door
    )");
    EXPECT_EQ(game().location().ambientLight, 0.4);
    EXPECT_EQ(heard("soundLocked02"), 1);

    // After the wait the locked door knocks again, which makes two. The wardrobe pushed in front
    // makes the door cold and has to be pushed back before the key can unlock it and a click can
    // open it.
    play(R"(
        wait 20
        click ElementRoom1Door
        click ElementRoom1Szafa
        expect cold ElementRoom1Door
        click ElementRoom1Szafa
        use key1 on ElementRoom1Door
        click ElementRoom1Door
        click ElementRoom1WaypointOutside
        await Outside
    )");
    EXPECT_EQ(heard("soundLocked02"), 2);
}

TEST_F(Hut, LoosePlanksStopTheWardrobeButNailedOnesDoNot) {
    enter("gravenhold1", "Room1", {"planks", "hammer"});
    // Loose planks can be taken down and put up again, and they are still up after a visit to the
    // next room. The hammer is used up on them, and from then on the planks can't be taken and the
    // wardrobe can be pushed in front of the door.
    play(R"(
        click ElementRoom1Door
        use planks on ElementRoom1Door
        click ElementRoom1Door
        expect said "It's blocked."
        click ElementRoom1Szafa
        expect data doorBlocked false
        click ElementRoom1Planks
        use planks on ElementRoom1Door
        click ElementRoom1WaypointLeft
        await Room4
        click ElementRoom4WaypointRight
        await Room1
        use hammer on ElementRoom1Planks
        expect lacks hammer
        expect cold ElementRoom1Planks
        click ElementRoom1Door
        expect said "Looks like I'm trapped here now."
        click ElementRoom1Szafa
        expect data doorBlocked true
    )");
}

TEST_F(Hut, TheWindowRestsBetweenClicksAndItsLatchWorksUnderPlanks) {
    enter("gravenhold1", "Room3", {"planks", "hammer"});
    // On the open window the planks only shut it and stay in hand. It is cold until it has rested,
    // and only then do the planks go up. The latch still turns behind nailed planks, and "It's
    // locked." then takes the place of the line about being blocked.
    play(R"(
        expect cold ElementRoom3Hook
        use planks on ElementRoom3Window
        expect holds planks
        expect cold ElementRoom3Window
        wait 15
        use planks on ElementRoom3Window
        wait 15
        click ElementRoom3Window
        expect said "It's blocked"
        wait 15
        use hammer on ElementRoom3Planks
        click ElementRoom3Window
        expect said "It's blocked for good."
        wait 15
        click ElementRoom3Hook
        click ElementRoom3Window
        expect said "It's locked."
    )");
    EXPECT_EQ(game().location().ambientLight, 0.4);
}

TEST_F(Hut, PlanksHeldAnywhereOnTheShutShuttersGoOnTheWindowAndOnlyTheBoltTurnsTheLatch) {
    enter("gravenhold1", "Room3", {"planks"});
    // Scene points over the shutters' face, both halves, clear of the bolt at the top and the sill below.
    const char* shutters[] = {"66,60", "72,56", "78,66", "92,60", "84,52", "100,64", "68,52", "103,45"};
    // Tried with the latch off and on. The latch has to come out as it went in, which shows that
    // the shutters took the planks and the bolt did not get the click.
    for (const bool latched : {false, true}) {
        for (const char* at : shutters) {
            // Each round takes the planks down again, since the next one needs them in hand, and
            // then waits for the window to rest.
            play(std::string("set windowClosed true\nset windowLocked ") + (latched ? "true" : "false") +
                 "\nuse planks on " + at +
                 "\nexpect data boardsWindowPlaced true\nexpect lacks planks\nexpect data windowLocked " +
                 (latched ? "true" : "false") + "\nclick ElementRoom3Planks\nexpect holds planks\nwait 30\n");
        }
    }
    // The bolt's rod, where it lies in both of its positions, turns the latch.
    play(R"(
        set windowLocked false
        click 80,43
        expect data windowLocked true
        click 80,43
        expect data windowLocked false
    )");
}

TEST_F(Hut, AClickOnADrawersFrontMovesThatDrawerAloneWhateverTheOthersShow) {
    enter("gravenhold1", "Room3");
    // Keeps the tinderbox out of the drawers, so that a click on a pulled drawer can't pick it up
    // instead.
    data().tinderboxTaken = true;
    // Scene points in the middle of each drawer's front, shut and pulled out.
    const char* shut[] = {"59,113", "59,130", "89,113", "89,130"};
    const char* pulled[] = {"55,117", "55,135", "85,117", "85,135"};
    // The bits of open say which drawers are pulled out, bit 0 for szuflada1. All 16 states are
    // tried with a click on each of the four drawers.
    for (int open = 0; open < 16; ++open) {
        for (int drawer = 0; drawer < 4; ++drawer) {
            std::string commands;
            for (int i = 0; i < 4; ++i) {
                commands += "set szuflada" + std::to_string(i + 1) + ((open >> i & 1) ? " true\n" : " false\n");
            }
            // Aims at the front where it now is. With open at 5, drawers 1 and 3 are out, so a
            // click on drawer 3 goes to 85,117 and leaves drawer 1 alone open.
            commands += std::string("click ") + ((open >> drawer & 1) ? pulled : shut)[drawer] + "\n";
            for (int i = 0; i < 4; ++i) {
                // The clicked drawer flips and the others keep their state.
                const bool after = (open >> i & 1) != (i == drawer);
                commands += "expect data szuflada" + std::to_string(i + 1) + (after ? " true\n" : " false\n");
            }
            play(commands);
        }
    }
}

TEST_F(Hut, EachHidingPlaceGivesItsThingOnce) {
    enter("gravenhold1", "Room3");
    // The coat is clicked twice but gives one key. The tinderbox can be reached only while the
    // third drawer is open, and once taken it does not come back when the drawer is shut and
    // opened again.
    play(R"(
        click ElementRoom3Coat
        click ElementRoom3Coat
        click ElementRoom3UnderBed
        click ElementRoom3Szuflada3
        click ElementRoom3Szuflada3
        expect cold ElementRoom3Tinderbox
        click ElementRoom3Szuflada1
        click ElementRoom3Szuflada2
        click ElementRoom3Szuflada4
        click ElementRoom3Szuflada3
        click ElementRoom3Tinderbox
        click ElementRoom3Szuflada3
        click ElementRoom3Szuflada3
        expect cold ElementRoom3Tinderbox
        use tinderbox on ElementRoom3Candle
        expect said "That would be a waste of a tinderbox."
    )");
    // The full list is compared, so a thing given twice would show. The tinderbox is still there
    // because the candle refused it.
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "rodora", "key1", "key2", "tinderbox"}));
}

TEST_F(Hut, OnlyTheSmallKeyOpensTheChest) {
    enter("gravenhold1", "Room4", {"key1", "key2"});
    // Trying the chest without the right key makes it rest, hence the wait. After the small key,
    // one click opens the chest and the next takes the hammer, and then nothing is left to click.
    play(R"(
        use key1 on ElementRoom4Chest
        expect said "It doesn't fit in here."
        click ElementRoom4Chest
        expect cold ElementRoom4Chest
        wait 15
        use key2 on ElementRoom4Chest
        click ElementRoom4Chest
        expect lacks hammer
        click ElementRoom4Chest
        expect cold ElementRoom4Chest
    )");
    // The small key is used up by the chest, while the wrong one is kept.
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "rodora", "key1", "hammer"}));
}

TEST_F(Hut, TheHookGivesUpItsHerbBeforeItTakesTheBait) {
    enter("gravenhold1", "Room4", {"meat", "potion"});
    // The first use of the meat only brings down the herb. The hook is then bare, so the potion
    // gets the plain answer and is kept; the second meat goes on the hook and the potion on the
    // meat.
    play(R"(
        use meat on ElementRoom4Hook
        use potion on ElementRoom4Hook
        expect said "A hook."
        use meat on ElementRoom4Hook
        use potion on ElementRoom4Hook
        click ElementRoom4Hook
        expect said "A poisoned chunk of meat."
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "rodora", "herb"}));
}

TEST_F(Hut, LeavingTheCellarShutsTheHatchFirstUnlessChained) {
    enter("gravenhold1", "Cellar", {"chain"});
    // The meat can be reached only after the hatch has been clicked. Putting on the chain stops
    // the player from leaving, and the same combination takes it off again.
    play(R"(
        expect cold ElementCellarMeat
        click ElementCellarHatch
        combine chain rodora
        click ElementCellarWaypoint
        expect said "I can't move... I'm chained..."
        expect hot ElementCellarMeat
        combine chain rodora
        click ElementCellarWaypoint
        wait 25
    )");
    // After 25 ticks the player has lost the mouse but the change of room has not begun, because
    // the hatch has to move first.
    EXPECT_FALSE(game().mouseActive);
    EXPECT_FALSE(game().changingLocations());

    play(R"(
        await Room2
        click ElementRoom2WaypointCellar
        await Cellar
        expect cold ElementCellarMeat
        click ElementCellarWaypoint
    )");
    // This time the hatch was not touched, so the change of room starts at once. The hatch was
    // heard twice in all, once for the click and once for the first leaving.
    EXPECT_TRUE(game().changingLocations());
    EXPECT_EQ(heard("soundHatch"), 2);
}

}  // namespace gh::gravenhold1
