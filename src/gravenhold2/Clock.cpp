/*
 * Works out times and costs in minutes and puts them into words. The day is kept as minutes left
 * until sunset, which howMuchLeft turns into a time of day. travelTime prices a trip by the map,
 * and timeManagement prices a task by who can help. None of them changes the game data; the caller
 * has to take off the minutes returned.
 */
#include "gravenhold2/Clock.h"

#include <cstdlib>

#include "shell/Minutes.h"

namespace gh::gravenhold2 {

std::string howMuchLeft(int minutes) {
    constexpr int SUNSET = 20 * 60;
    // With 475 minutes left it is 1200 - 475 = 725, or 12:05. The zero is put in by hand for
    // minutes below ten.
    const int now = SUNSET - minutes;
    return std::to_string(now / 60) + (now % 60 < 10 ? ":0" : ":") + std::to_string(now % 60) + " (" +
           hoursAndMinutes(minutes, " and ") + " left)";
}

int travelTime(const GameData& data, MapPoint destination) {
    const MapPoint from = data.currentMapLocation;
    if (from == destination) return 0;
    // Ring points whose numbers differ by 2 are two legs apart, while Base is one leg from any.
    // Across the ring takes 20 minutes on foot or 4 by car.
    const bool acrossTheRing = from != MapPoint::Base && destination != MapPoint::Base &&
                               std::abs(static_cast<int>(from) - static_cast<int>(destination)) == 2;
    return (acrossTheRing ? 2 : 1) * (data.gotCar ? 2 : 10);
}

int timeManagement(const GameData& data, Task task, std::string& question) {
    const bool jeremyHelps = task.helpSave != 0 && data.friend1 == FriendState::Joined;
    const bool bernardHelps = task.helpSave != 0 && data.friend2 == FriendState::Joined;
    const bool billIsAsked = task.billSave != 0 && !data.friendKilled;
    const bool billHelps = billIsAsked && data.friendHealed && !data.friendDrunk;
    const bool helped = jeremyHelps || bernardHelps || billHelps;

    int cost = task.minutes;
    question += "\nIt's " + howMuchLeft(data.minutes) + ".\n";
    question += helped ? "This task would take " + taskLength(cost) + ", however you are not alone."
                       : "This task will take " + taskLength(cost) + '.';
    // Savings add up: 60 minutes with both friends saving 10 and Bill 15 come to 25. There is no
    // floor, so a Task must keep its savings below its minutes.
    const auto help = [&](const char* offer, int saving) {
        question += offer + std::to_string(saving) + " minutes.";
        cost -= saving;
    };
    if (jeremyHelps) help("\nJeremy will help you, saving ", task.helpSave);
    if (bernardHelps) help("\nFather Bernard will help you, saving ", task.helpSave);
    if (billHelps) {
        // A dead Bill is not mentioned at all. If he is unhealed, that is the reason given, even
        // when he is drunk too.
        help("\nBill will help you, saving ", task.billSave);
    } else if (billIsAsked) {
        question +=
            data.friendHealed ? "\nBill is wasted and he can't help you." : "\nBill is in no condition to help you.";
    }
    if (helped) question += "\nTherefore, this task will only take " + taskLength(cost) + '.';
    question += "\nProceed?";
    return cost;
}

}  // namespace gh::gravenhold2
