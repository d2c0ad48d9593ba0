#pragma once

#include <string>

// Spans of game time as the episodes with a clock or an air supply say them.
namespace gh {

/// "1 hour" + `joint` + "0 minutes".
std::string hoursAndMinutes(int minutes, const char* joint);
/// The length of a task: "40 minutes", "2 hours", "1 hour and 1 minute".
std::string taskLength(int minutes);

}  // namespace gh
