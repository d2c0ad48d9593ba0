/*
 * Checks the arithmetic of time without starting a game: the clock text, the price of a trip and
 * the price of a shared task. The functions work on a plain GameData, whose day starts with 480
 * minutes left, so the cases are tables of inputs and expected results.
 */
#include "gravenhold2/Clock.h"

#include <gtest/gtest.h>

namespace gh::gravenhold2 {
namespace {

TEST(Clock, TellsTheTimeAndWhatIsLeft) {
    // The day ends at 20:00 and the clock counts back from it: 475 minutes left is 7:55 before
    // that, so 12:05. One takes the singular, zero the plural.
    const std::vector<std::pair<int, const char*>> cases{{480, "12:00 (8 hours and 0 minutes left)"},
                                                         {475, "12:05 (7 hours and 55 minutes left)"},
                                                         {61, "18:59 (1 hour and 1 minute left)"},
                                                         {59, "19:01 (0 hours and 59 minutes left)"},
                                                         {0, "20:00 (0 hours and 0 minutes left)"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(howMuchLeft(minutes), text);
}

TEST(Clock, TripsAcrossTheRingCostDouble) {
    // Rows are origins, columns destinations. Point 0 is 10 from the others; 1 to 4 form a ring
    // where neighbours are 10 apart and opposites, such as 1 and 3, are 20.
    const int onFoot[5][5] = {
        {0, 10, 10, 10, 10}, {10, 0, 10, 20, 10}, {10, 10, 0, 10, 20}, {10, 20, 10, 0, 10}, {10, 10, 20, 10, 0}};
    GameData data;
    // Trips 0 to 24 cover the 25 pairs on foot, 25 to 49 repeat them by car. Trip 38 goes from 3
    // to 2 by car: 10 / 5 = 2.
    for (int trip = 0; trip < 50; ++trip) {
        const int from = trip % 5;
        const int to = trip / 5 % 5;
        data.gotCar = trip >= 25;
        data.currentMapLocation = static_cast<MapPoint>(from);
        EXPECT_EQ(travelTime(data, static_cast<MapPoint>(to)), onFoot[from][to] / (data.gotCar ? 5 : 1));
    }
}

TEST(Clock, ATasksQuestionNamesWhoHelps) {
    struct Case {
        void (*prepare)(GameData&);
        Task task;
        int cost;
        std::string lines;
    };
    // A task holds its full length, then what Jeremy saves, then what Bill saves: {70, 10, 15}
    // with just Bill fit costs 70 - 15 = 55. Where the third number is left out, Bill goes
    // unmentioned even when healed.
    const std::vector<Case> cases{
        {[](GameData& d) { d.friend1 = FriendState::Joined; },
         {120, 45},
         75,
         "This task would take 2 hours, however you are not alone.\nJeremy will help you, saving 45 minutes.\n"
         "Therefore, this task will only take 1 hour and 15 minutes."},
        {[](GameData& d) { d.friendHealed = true; }, {40, 10}, 40, "This task will take 40 minutes."},
        {[](GameData& d) { d.friendHealed = true; },
         {70, 10, 15},
         55,
         "This task would take 1 hour and 10 minutes, however you are not alone.\nBill will help you, saving 15 "
         "minutes.\n"
         "Therefore, this task will only take 55 minutes."},
        {[](GameData& d) { d.friendHealed = true; },
         {60, 0, 15},
         45,
         "This task would take 1 hour, however you are not alone.\nBill will help you, saving 15 minutes.\n"
         "Therefore, this task will only take 45 minutes."},
        {[](GameData&) {}, {60, 10, 15}, 60, "This task will take 1 hour.\nBill is in no condition to help you."},
        {[](GameData& d) { d.friendHealed = d.friendDrunk = true; },
         {60, 10, 15},
         60,
         "This task will take 1 hour.\nBill is wasted and he can't help you."},
    };
    for (const Case& c : cases) {
        GameData data;
        c.prepare(data);
        std::string question = "Dig?";
        EXPECT_EQ(timeManagement(data, c.task, question), c.cost);
        EXPECT_EQ(question, "Dig?\nIt's 12:00 (8 hours and 0 minutes left).\n" + c.lines + "\nProceed?");
    }
}

}  // namespace
}  // namespace gh::gravenhold2
