#pragma once

#include "gravenhold2/kinds/Place.h"

namespace gh::gravenhold2 {

/// A screen before or after the day: music and a picture, without the bar or an ambience.
class StoryScreen : public Place {
protected:
    StoryScreen(Game& episode, std::string name, PictureName picture, SoundName piece)
        : Place(episode, {.name = std::move(name), .picture = picture, .inventoryEnabled = false}), _music(piece) {}

private:
    SoundName music() const override { return _music; }

    SoundName _music;
};

}  // namespace gh::gravenhold2
