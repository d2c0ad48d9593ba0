/*
 * Plays the two places that supply fuel, tools and ammunition: the gas station and the crash site.
 * Items picked up or used in one step open the next, as the axe opens the back door and the hose
 * makes the fuel reachable, so the order of script lines matters. The tests also pin down which
 * actions cost time, counted from 480 minutes, and what remains in the bar.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {

using GasStation = Playing<Game>;
using CrashSite = Playing<Game>;
using Ids = std::vector<std::string>;

TEST_F(GasStation, GivesEachThingOnceAndCostsNoTime) {
    enter("gravenhold2", "Gasstation1", {"time", "axe"});
    play(R"(
        expect cold GasstationCar
        click Gasstation1Dystrybutory
        expect said "I think it's out of order. And out of gas."
        click GasstationCanister
        click GasBullet
        click Gasstation1Waypoint2
        await Gasstation2
        click GassstationDrug
        expect cold GassstationDrug
        click GassstationWater
        click GassstationBatteries
        click GassstationRegister
        click GassstationRegister
        use axe on Gasstation2Waypoint2
        click Gasstation2Waypoint2
        await Gasstation3
        click GassstationHose
        click GasBullet2
        click Gasstation3Waypoint1
        click Gasstation2Waypoint1
        click Gasstation1Waypoint1
        await Map
        expect data bullets 2
        expect data minutes 480
        expect data discoveredGas true
    )");
    // Items stand in the order they were picked up. The second bullet, found in the last room,
    // raises the bullets field to 2 but adds no second entry, so nothing but the hose follows the
    // coin.
    EXPECT_EQ(bar(), (Ids{"options", "time", "axe", "canisterEmpty", "bullets", "drug", "water", "batteries", "coin",
                          "rurka"}));
}

// A refusal leaves the door cold, and the wait of 70 outlasts that rest; without it the key would
// be tried on an element that takes no input.
TEST_F(GasStation, TheBackDoorRefusesHandAndKeyAndRestsASecond) {
    enter("gravenhold2", "Gasstation2", {"time", "key"});
    play(R"(
        click Gasstation2Waypoint2
        expect said "It's locked..."
        expect cold Gasstation2Waypoint2
        wait 70
        use key on Gasstation2Waypoint2
        expect said "This key doesn't fit in here..."
        expect data doorForced false
    )");
}

TEST_F(GasStation, EverythingInTheDenCanBeLookedAt) {
    enter("gravenhold2", "Gasstation3");
    play(R"(
        hover GasstationBooks1
        hover GasstationBooks2
        hover GasstationBooks3
        hover GasstationBooks4
        hover GasstationBooks5
        click GasstationBooks6
        expect said "Product catalogues"
        hover GasstationWindow
        click GasstationArmchair
        click GasstationAquarium
        expect said "All the fish are dead."
    )");
}

// Neither car gives anything to the empty canister until the hose has been used on the second one.
// The single sweep must fill the canister without also reporting the car as empty; that line
// belongs to the next click. Answering No keeps the full canister, so it can be used again.
TEST_F(CrashSite, HoseAndCanisterMoveTheFuelIntoTheCar) {
    enter("gravenhold2", "Crashsite", {"time", "canisterEmpty", "rurka", "cart"});
    play(R"(
        use canisterEmpty on CrashsiteCar
        expect said "No fuel..."
        expect cold CrashsiteCar
        use canisterEmpty on CrashsiteCar2
        expect said "I have to find a way to get to that fuel..."
        use rurka on CrashsiteCar2
        item canisterEmpty
        sweep CrashsiteCar2
        expect said "I've poured the fuel into my canister."
        expect unsaid "There is no fuel left in it."
        click CrashsiteCar2
        expect said "There is no fuel left in it."
        use canister on CrashsiteCar
        click No
        await Crashsite
        use canister on CrashsiteCar
        click Yes
        await Crashsite
        click CrashsiteCar3
        click CrashsiteGun
        click CrashsiteCar
        await Map
        expect data minutes 480
    )");
    // The hose, the canister and the cart are all gone once the car runs; the minutes are
    // untouched.
    EXPECT_EQ(bar(), (Ids{"options", "time", "gun"}));
}

// Cutting costs 120 of the 480 minutes. The axe is handed back after the branches are added, which
// is why it moves behind them in the bar.
TEST_F(CrashSite, BranchesTakeTheAxeAndTwoHours) {
    enter("gravenhold2", "Crashsite", {"time", "axe"});
    play(R"(
        click Bushes
        expect said "I need a tool for that..."
        use axe on Bushes
        click Yes
        await Crashsite
        expect data minutes 360
        use axe on Bushes
        expect said "I've already collected enough."
    )");
    EXPECT_EQ(bar(), (Ids{"options", "time", "branches", "axe"}));
}

// The boundary case: with exactly the 120 minutes that the work needs, sunset comes first and no
// branches are gained.
TEST_F(CrashSite, NightFallsBeforeTheBranchesAreCut) {
    enter("gravenhold2", "Crashsite", {"time", "axe"});
    play(R"(
        set minutes 120
        use axe on Bushes
        click Yes
        reach ResultsStart
        expect data gotSticks false
        expect data endLocation "Crashsite"
    )");
}

}  // namespace gh::gravenhold2
