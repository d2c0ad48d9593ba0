#include "shell/Minutes.h"

namespace gh {

std::string hoursAndMinutes(int minutes, const char* joint) {
    const auto counted = [](int count, const char* unit) {
        return std::to_string(count) + unit + (count == 1 ? "" : "s");
    };
    return counted(minutes / 60, " hour") + joint + counted(minutes % 60, " minute");
}

std::string taskLength(int minutes) {
    std::string rest = std::to_string(minutes % 60) + " minutes";
    if (minutes < 60) return rest;
    return std::to_string(minutes / 60) + " hours" + (minutes % 60 == 0 ? "" : " and " + rest);
}

}  // namespace gh
