#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A place inside the ship, under the usual grain and the ship's music.
class Room : public Screen {
public:
    using Screen::Screen;

    void init() override {
        game.panic();
        game.changeMusic("music_ambient"_snd);
        updateElements();
    }

protected:
    /// For a way's `onLeave`: the sliding door at its far end is to stand open on arrival.
    Callback markPassage() {
        return [this] { data().previousLocation = name(); };
    }
};

}  // namespace gh::gravenhold3
