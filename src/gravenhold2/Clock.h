#pragma once

#include "gravenhold2/GameData.h"

// The arithmetic of the day: what the clock says, and what trips and tasks cost.
namespace gh::gravenhold2 {

/// "12:05 (7 hours and 55 minutes left)".
std::string howMuchLeft(int minutes);

int travelTime(const GameData& data, MapPoint destination);

struct Task {
    int minutes = 0;
    int helpSave = 0;  ///< What each of Jeremy and Father Bernard saves.
    int billSave = 0;
};

/// Appends the time, the task's cost and who helps to a question. Returns the minutes that it will take.
int timeManagement(const GameData& data, Task task, std::string& question);

}  // namespace gh::gravenhold2
