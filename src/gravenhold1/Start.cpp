#include "gravenhold1/Start.h"

namespace gh::gravenhold1 {

void startNewGame(Game& game) {
    game.newGame();  // TODO: build
}

}  // namespace gh::gravenhold1
