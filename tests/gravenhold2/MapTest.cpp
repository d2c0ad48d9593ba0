/*
 * Plays journeys on the town map, from the price shown on hover to arrival. A trip subtracts its
 * minutes, moves currentMapLocation and saves the game, while a trip that uses up the day leads to
 * the night instead.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {

using TravelMap = Playing<Game>;

TEST_F(TravelMap, ATripIsPricedPaidAndSaved) {
    enter("gravenhold2", "Map");
    play(R"script(
        hover MapBase
        expect said "Go back..."
        hover MapGas
        expect said "Travel to unknown location (10 minutes)"
        set currentMapLocation 1
        set discoveredChurch true
        hover MapChurch
        expect said "Travel to the church (20 minutes)"
        click MapChurch
        await Church1
    )script");
    // Loading replaces the live data, so the checks below hold only if the paid trip reached the
    // save: 480 - 20 = 460.
    game().load();
    EXPECT_EQ(data().minutes, 460);
    EXPECT_EQ(data().currentMapLocation, MapPoint::Church);
    EXPECT_EQ(data().savedLocation, game().indexOf("Church1"));
    EXPECT_EQ(heard("footsteps06"), 1);
}

TEST_F(TravelMap, GoingBackIsFree) {
    enter("gravenhold2", "Map");
    play(R"(
        set gotCar true
        click MapBase
        await Outside2
        expect data minutes 480
    )");
    EXPECT_EQ(heard("car_drive"), 1);
}

TEST_F(TravelMap, TheClockStaysWithTheMap) {
    enter("gravenhold2", "Map");
    // Forgetting the lines heard so far makes the last check cover just what is shown after
    // leaving the map.
    play(R"script(
        wait 30
        expect said "12:00 (8 hours and 0 minutes left)"
        click MapShop
        forget
        reach Shop1
        expect unsaid "minutes left)"
    )script");
    EXPECT_EQ(game().dialogLabel.text(), " ");
}

// The 10 minutes left equal the price of the trip home, which already counts as too late: the
// location stays 4 and the story skips the fence.
TEST_F(TravelMap, SunsetOnTheWayHomeFindsThePlayerInTheOpen) {
    enter("gravenhold2", "Map");
    play(R"(
        set returnLocation "Base2"
        set currentMapLocation 4
        set minutes 10
        click MapBase
        await ResultsStart
        expect data currentMapLocation 4
        wait 60
        repeat click ResultText until GameOver
        expect said "You didn't return to your hiding place in time..."
        expect unsaid "fence"
    )");
}

}  // namespace gh::gravenhold2
