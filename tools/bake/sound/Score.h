#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake::sound {

/// An ambience is a loop that the game cross-fades into itself over its last second.
enum class Kind { Effect, Loop, Ambience, Music };

/// How long the game's loop player takes to cross-fade one pass of an ambience into the next.
inline constexpr double crossFadeSeconds = 1;

/// The word for a kind in a score.
const char* nameOf(Kind kind);

/// A Csound score, with the settings that its comments give ("; kind: loop").
struct Score {
    Kind kind = Kind::Effect;
    double gain = 0;                           ///< Decibels above the kind's standard loudness.
    std::optional<double> length;              ///< Seconds. An effect without one ends where it has died away.
    std::string text;                          ///< With every #include replaced by the file that it names.
    std::vector<std::filesystem::path> files;  ///< The score's own file and those that it includes.
};

Score readScore(const std::filesystem::path& file);

/// The orchestra files that play a kind of sound, in name order. Those starting with 0 serve every kind; those with
/// "-music" in their name serve music alone; the rest serve effects and loops.
std::vector<std::filesystem::path> orchestraFor(Kind kind, const std::filesystem::path& folder);

}  // namespace bake::sound
