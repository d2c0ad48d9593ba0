#pragma once

#include "shell/Game.h"

namespace gh::hub {

class Game : public GameWith<GameData> {
public:
    explicit Game(Host& launcher);

    int nextGame = 0;  ///< The episode that the loading screen is to ask for.

private:
    /// The episode buttons start their own move; all that is left to do is to fade the music.
    void leave() override { changeMusic(); }
};

}  // namespace gh::hub
