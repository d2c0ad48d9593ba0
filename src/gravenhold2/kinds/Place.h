#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// Any screen of the story. All are entered alike, and differ in what is heard there.
class Place : public Screen {
public:
    using Screen::Screen;

    void init() override {
        game.panic();
        game.changeMusic(music(), 1);
        arrive();
        updateElements();
    }

protected:
    /// The menu's piece plays through the whole day.
    virtual SoundName music() const { return "music_menu"_snd; }
    /// Sets the ambience, and whatever else the place needs before its elements are updated. Most are silent.
    virtual void arrive() { game.setLoopedSound(); }
};

}  // namespace gh::gravenhold2
