#pragma once

#include "gravenhold3/Game.h"

namespace gh::gravenhold3 {

/// Pours the held mixture or blood sample down a drain and hands the flask back. False if neither is held.
inline bool pourAway(Game& game, Point at, SoundName sound = "water"_snd) {
    GameData& data = game.gameData();
    if (game.holding("flaskFull")) {
        data.mixture = NOTHING;
        data.mixtureTaken = false;
        game.mainLabel.type("I've disposed of the mixture.");
    } else if (game.holding("blood")) {
        data.bloodTaken = false;
        game.mainLabel.type("I've disposed of the blood sample.");
    } else {
        return false;
    }
    game.play(sound);
    game.inventory.removeItem(game.selectedItem);
    game.selectedItem.clear();
    game.inventory.addItem(game.itemFlask, at);
    return true;
}

}  // namespace gh::gravenhold3
