/*
 * Plays the combining of items and the cost in air of what the player does. The fixture starts
 * each test with a known bar, so that a test can compare the whole bar afterwards and notice
 * leftovers as well as results.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Combinations : public Playing<Game> {
protected:
    void holding(std::initializer_list<std::string_view> items) {
        enter("gravenhold3", "Corridor1");
        // The pad goes and myself comes first, which gives the bar a fixed beginning: options,
        // myself, then the items in the order listed.
        game().inventory.removeItem("pad");
        session.give("myself");
        for (const std::string_view item : items) session.give(item);
    }
};

// The amounts count in their order: [3, 2, 4] fails where [3, 4, 2] works. A failed try resets the
// mixture to zeros but leaves the explosives, which then make the plain bomb with the igniter.
TEST_F(Combinations, OnlyTheRightMixtureMakesAStrongBomb) {
    holding({"explosives", "igniter", "flaskFull"});
    play(R"(
        set mixture [3, 2, 4]
        combine flaskFull explosives
        expect said "I don't think it was it..."
        expect data mixture [0, 0, 0]
        combine igniter explosives
        set mixture [3, 4, 2]
    )");
    // The failed try has left an empty flask in the bar; it is swapped for a full one.
    game().inventory.removeItem("flask");
    session.give("flaskFull");
    play("combine bomb flaskFull");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "myself", "flask", "bomb2"}));
}

// Clearing vodkaTaken along with the item keeps the bottle from being counted as still held.
TEST_F(Combinations, TheVodkaIsKeptForTheEndAndThenGoneForGood) {
    holding({"vodka"});
    play(R"(
        set vodkaTaken true
        combine vodka myself
        expect said "Maybe when it's all over..."
        set bombReinforced true
        set bombPlantedEngine true
        combine vodka myself
        expect lacks vodka
        expect data vodkaTaken false
    )");
}

TEST_F(Combinations, TheSuitGoesOnOnlyWhereItIsNeededAndTakesOffTheGlasses) {
    holding({"glasses", "suit"});
    play(R"(
        combine glasses myself
        combine suit myself
        wait 5
        expect said "I have no reason to wear it here..."
        click 120,17
    )");
    enter("gravenhold3", "Engineering1");
    play("combine suit myself\n reach Black\n await Engineering1\n expect data suitON true");
    // The glasses had been put on, so finding them in the bar shows that the suit took them off.
    // The suit itself is gone from the bar while worn.
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "myself", "glasses"}));
}

TEST_F(Combinations, SpendingAirOpensInputUnlessItWasTheLast) {
    holding({});
    game().mouseActive = false;
    // Starting from 60, spending 59 leaves 1. Spending 15 more stops at 0 and not at -14, and
    // previousAir keeps the 1 from before the last spending.
    EXPECT_EQ(howMuchLeft(game().passTime(59)), "0 hours 1 minute");
    EXPECT_TRUE(game().mouseActive);
    EXPECT_EQ(game().passTime(15), 0);
    EXPECT_FALSE(game().mouseActive);
    play("reach ResultsStart\n expect data previousAir 1");
}

}  // namespace
}  // namespace gh::gravenhold3
