/*
 * Puts spans of minutes into words, splitting them at 60.
 */
#include "shell/Minutes.h"

namespace gh {

namespace {

std::string counted(int count, const char* unit) {
    // Only 1 is singular, so 0 gives "0 minutes".
    return std::to_string(count) + unit + (count == 1 ? "" : "s");
}

}  // namespace

std::string hoursAndMinutes(int minutes, const char* joint) {
    return counted(minutes / 60, " hour") + joint + counted(minutes % 60, " minute");
}

std::string taskLength(int minutes) {
    std::string rest = counted(minutes % 60, " minute");
    if (minutes < 60) return rest;
    // 125 gives "2 hours and 5 minutes"; 120 drops the rest.
    return counted(minutes / 60, " hour") + (minutes % 60 == 0 ? "" : " and " + rest);
}

}  // namespace gh
