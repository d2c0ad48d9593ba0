#pragma once

#include "shell/Game.h"

namespace gh::gravenhold3 {

inline constexpr int GLITCH_BURST = 500;

/// Makes a screen look like a failing display: a burst of jitter that settles to `minJitter`.
inline void startInterference(Location& screen, int minJitter) {
    screen.jitter = GLITCH_BURST;
    screen.minJitter = minJitter;
}

/// Sets three scan lines rolling, some of them still above the screen.
inline void startScanLines(Location& screen) {
    screen.lines.resize(3);
    for (int& row : screen.lines) row = static_cast<int>((2 * screen.gameReference.random() - 1) * SCENE_SIZE.height);
}

}  // namespace gh::gravenhold3
