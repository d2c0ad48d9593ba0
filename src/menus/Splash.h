#pragma once

#include "shell/kinds/Auto.h"

namespace gh {

/// A mark that is shown for a while and then gives way, through black, to the next screen.
class Splash : public Location {
public:
    struct Setup {
        std::string name;
        PictureName picture;
        SoundName music;  ///< Without any, what is playing goes on.
        std::string next;
        int frameTime = 100;
        Pace pace = Pace::Fast;
    };

    Splash(Game& game, const Setup& setup)
        : Location(game, {.name = setup.name, .picture = setup.picture, .lightType = 1, .inventoryEnabled = false}),
          _music(setup.music),
          _timer(add<Auto>({.frameTime = setup.frameTime, .step = [&game, next = setup.next, pace = setup.pace] {
                                game.goThroughBlack(next, pace);
                            }})) {}

    void init() override {
        updateElements();
        if (_music) gameReference.changeMusic(_music, 1);
        _timer.start();
    }

private:
    SoundName _music;
    Auto& _timer;
};

}  // namespace gh
