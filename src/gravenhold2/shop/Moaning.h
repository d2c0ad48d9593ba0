#pragma once

#include "gravenhold2/Game.h"

namespace gh::gravenhold2 {

/// The undead in the stockroom starts over in every room that he is heard from, for as long as he stands.
inline void hearMoaning(Game& game, double volume) {
    if (game.gameData().zombieKilled) {
        game.setLoopedSound();
    } else {
        game.restartLoopedSound("zombie"_snd, volume);
    }
}

}  // namespace gh::gravenhold2
