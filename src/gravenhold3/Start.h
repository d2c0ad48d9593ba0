#pragma once

#include "gravenhold3/Game.h"

// What the main menu's buttons do.
namespace gh::gravenhold3 {

void startNewGame(Game& game);
void continueGame(Game& game);

}  // namespace gh::gravenhold3
