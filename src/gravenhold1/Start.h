#pragma once

#include "gravenhold1/Game.h"

// What the main menu's buttons do.
namespace gh::gravenhold1 {

void startNewGame(Game& game);

}  // namespace gh::gravenhold1
