/*
 * Starts a new game: the record is reset before it is marked as started, and the locations are
 * built before the current one is initialised.
 */
#include "gravenhold1/Start.h"

namespace gh::gravenhold1 {

void startNewGame(Game& game) {
    game.mainLabel.type(" ");
    game.newGame();
    game.gameData().gameStarted = true;
    game.panic(0);
    game.buildPlayLocations();
    game.location().init();
    game.resetInventory();
    game.goThroughBlack("Intro");
    game.changeMusic("musicAfter"_snd, 1);
}

}  // namespace gh::gravenhold1
