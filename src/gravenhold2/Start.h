#pragma once

#include "gravenhold2/Game.h"

// What the main menu's buttons do.
namespace gh::gravenhold2 {

void startNewGame(Game& game);
void continueGame(Game& game);

}  // namespace gh::gravenhold2
