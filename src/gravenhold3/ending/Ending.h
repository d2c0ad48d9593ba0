#pragma once

#include "gravenhold3/GameData.h"

// The reckoning: what each deed takes from the ship's contamination, the words for it, and what it earns.
namespace gh::gravenhold3 {

namespace step {
/// The values of `GameData::endText`: what the ending tells next.
enum Step {
    Opening = 1,
    Recipe = 3,
    Bomb,
    Truth,
    Fate = 7,
    Told,

    ToEpilogue = 100,
    Rescue,
    Debris = 103,
    Medals = 110,
    Over = 112,
};
}  // namespace step

/// What one click adds to the story. Moves `endText` on and lowers the contamination; gives nothing at a step that
/// only leaves the screen.
std::string tellEnding(GameData& data);

inline bool diedInAirlock(const GameData& data) {
    return data.airlockTimer <= 0;
}

inline bool suffocated(const GameData& data) {
    return data.airTime <= 0;
}

/// Once the airlock has been survived, whoever is neither blown up nor out of air has left in the pod.
inline bool leftInPod(const GameData& data) {
    return !data.playerKilled && !suffocated(data);
}

/// What this ending earns, once it has been told.
struct Medals {
    bool airlock = false;
    bool escape = false;
    bool truth = false;
    bool hull = false;
    bool decon = false;
    bool lost = false;
};
Medals medalsEarned(const GameData& data);

}  // namespace gh::gravenhold3
