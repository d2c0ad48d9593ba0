#include "gravenhold3/Start.h"

namespace gh::gravenhold3 {

void startNewGame(Game& game) {
    game.newGame();  // TODO: build
}

void continueGame(Game& game) {
    game.load();  // TODO: build
}

}  // namespace gh::gravenhold3
