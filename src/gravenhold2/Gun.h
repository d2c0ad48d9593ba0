#pragma once

#include "gravenhold2/Game.h"

// What every use of the gun by day has in common.
namespace gh::gravenhold2 {

inline constexpr const char* NO_AMMO = "The gun has no ammo...";
inline constexpr const char* COST_OF_A_SHOT = "\nIt will consume one bullet and make a hell of a lot of noise...";

inline std::string shootingQuestion(const std::string& target) {
    return "Are you sure you want to use the gun and shoot " + target + '?' + COST_OF_A_SHOT;
}

/// Spends a loaded bullet. The night will miss it, and count it as noise.
inline void fireGun(Game& game, Point returnsFrom = Game::BY_THE_BAR) {
    --game.gameData().ammo;
    game.play("gunshot2"_snd);
    game.putBack(game.itemGun, returnsFrom);
    game.inventory.arrangeItems();
}

}  // namespace gh::gravenhold2
