#pragma once

#include "shell/Game.h"

namespace gh {

/// The main menu of an episode that keeps a saved game. It has the five buttons; the episode adds its decoration
/// and then the title.
class TitleScreen : public Location {
public:
    struct Setup {
        SoundName music;
        Callback startNewGame;
        Callback continueGame;
    };

    TitleScreen(Game& game, Setup setup);

    void init() override;

protected:
    void addTitle();

private:
    SoundName _music;
};

}  // namespace gh
