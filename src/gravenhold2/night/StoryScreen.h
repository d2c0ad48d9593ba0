#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// A screen before or after the day: music and a picture, without the bar or an ambience.
class StoryScreen : public Screen {
protected:
    StoryScreen(Game& owner, std::string name, PictureName picture, SoundName music)
        : Screen(owner, {.name = std::move(name), .picture = picture, .inventoryEnabled = false}), _music(music) {}

    void init() override {
        game.panic();
        game.setLoopedSound();
        game.changeMusic(_music, 1);
        updateElements();
    }

private:
    SoundName _music;
};

}  // namespace gh::gravenhold2
