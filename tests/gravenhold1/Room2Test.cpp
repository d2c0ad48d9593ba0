/*
 * Plays two scripted puzzles in one room: brewing a potion, and being tied up. A test enters the
 * room with a list of items, runs its script line by line, then compares the bar, the light and
 * the sound counts with what those steps should leave.
 */
#include "gravenhold1/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold1 {

using Room2 = Playing<Game>;

TEST_F(Room2, ThePotionNeedsThreeIngredientsAndAFire) {
    enter("gravenhold1", "Room2", {"logs", "tinderbox", "herb", "spice", "shroom", "root"});
    play(R"(
        click ElementRoom2Bottle
        expect cold ElementRoom2Bottle
        use herb on ElementRoom2Pot
        use spice on ElementRoom2Pot
        use bottle on ElementRoom2Pot
        expect said "It's not ready yet. Something is missing..."
        use shroom on ElementRoom2Pot
        use bottle on ElementRoom2Pot
        expect said "I need to heat the potion first..."
        use tinderbox on ElementRoom2Fireplace
        expect holds tinderbox
        use logs on ElementRoom2Fireplace
        use tinderbox on ElementRoom2Fireplace
        use bottle on ElementRoom2Pot
        use root on ElementRoom2Pot
        expect said "The pot is empty."
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "rodora", "root", "potion"}));
    EXPECT_EQ(game().location().ambientLight, 0.75);

    // Second entry with the pot already emptied: by now the fire is expected to have started
    // twice, the boiling just once.
    enter("gravenhold1", "Room2");
    EXPECT_EQ(heard("soundFire"), 2);
    EXPECT_EQ(heard("soundBoiling"), 1);
}

TEST_F(Room2, ATiedPlayerCanReadButNotWalk) {
    enter("gravenhold1", "Room2", {"rope"});
    play(R"(
        combine rope rodora
        click ElementRoom2WaypointCellar
        expect said "I can't move... I'm tied..."
        click ElementRoom2Note
        await Journal
    )");
}

}  // namespace gh::gravenhold1
