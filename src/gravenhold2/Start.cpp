#include "gravenhold2/Start.h"

namespace gh::gravenhold2 {

void startNewGame(Game& game) {
    game.newGame();  // TODO: build
}

void continueGame(Game& game) {
    game.load();  // TODO: build
}

}  // namespace gh::gravenhold2
