#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gravenhold1/GameData.h"

// How the day's preparations turn into the story of the night.
namespace gh::gravenhold1 {

struct NightLine {
    std::string_view text;
    int points = 0;  ///< The stamina that it costs the beast.
};

inline constexpr int NIGHT_LINES = 9;
using NightReport = std::array<NightLine, NIGHT_LINES>;

NightReport nightReport(const GameData& data);
/// What the beast has left once this many lines have been told.
int staminaAfter(const NightReport& report, int lines = NIGHT_LINES);

struct Aftermath {
    bool calm = false;
    std::string title;
    std::string opening;
    std::string sequel;  ///< Of an attack, told only if somebody lived through a bite.
    std::string ending;
};

/// Every ten points of stamina are a life; five left over are a bite.
Aftermath aftermath(int stamina);

}  // namespace gh::gravenhold1
