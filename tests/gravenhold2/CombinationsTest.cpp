/*
 * Tries out what happens when bar items are used on one another or on their own, away from the
 * puzzles of a room. The fixture enters a neutral place and hands out the items; the scripts then
 * combine them and follow the questions that result.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {
namespace {

class Combinations : public Playing<Game> {
protected:
    // Giving the items one at a time after entry sets their order in the bar, which the tests
    // compare.
    void holding(std::initializer_list<std::string_view> items) {
        enter("gravenhold2", "Outside0", {"time"});
        for (const std::string_view item : items) session.give(item);
    }
};

TEST_F(Combinations, ALoadedGunComesBackAtTheEndOfTheBar) {
    holding({"bullets", "gun", "camera", "batteries"});
    play(R"(
        set bullets 2
        combine batteries camera
        combine bullets gun
        expect data ammo 1
    )");
    // Gun and bullets started in front of the camera. Loading takes both out and puts them back
    // behind camera2, the gun first, then the one bullet left of two.
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "camera2", "gun", "bullets"}));
    play(R"(
        combine gun bullets
        expect lacks bullets
        item gun
        expect said "a gun with 2 bullets"
    )");
}

// Jeremy takes the single bullet, so agreeing to shoot the witness finds the gun empty and friend2
// ends as 5, got away. With the hole dug, Jeremy ends as 4 with friend1Hole set.
TEST_F(Combinations, ShootingOneFriendBeforeTheOtherAsksAboutTheWitness) {
    holding({"friend1", "friend2", "gun"});
    play(R"(
        set friend1 1
        set friend2 1
        set holeDig true
        combine gun friend1
        expect said "The gun has no ammo..."
        set ammo 1
        item friend1
        await Decision
        expect said "shoot Jeremy in the leg?"
        click Yes
        await Black
        await Decision
        expect said "Father Bernard saw what you did and runs away!"
        click Yes
        await Outside0
        expect said "The gun had no ammo, he got away..."
        expect data friend1 4
        expect data friend1Hole true
        expect data friend2 5
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "gun"}));
}

TEST_F(Combinations, TheClockEndsTheDayWhereThePlayerStands) {
    holding({});
    play(R"(
        set minutes 61
        item time
        await Decision
        expect said "wait here 1 hour and 1 minute for the attack"
        click No
        await Outside0
        item time
        click Yes
        reach ResultsStart
        expect data endLocation "Outside0"
        expect data minutes 61
    )");
}

}  // namespace
}  // namespace gh::gravenhold2
