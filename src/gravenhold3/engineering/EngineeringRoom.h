#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// One of the three rooms behind the jammed door, in all of which the fans are heard once they run.
class EngineeringRoom : public Screen {
public:
    EngineeringRoom(Game& moduleGame, Setup setup, double fanVolume)
        : Screen(moduleGame, std::move(setup)), _fanVolume(fanVolume) {}

    void init() override {
        game.panic();
        if (data().fansRepaired) {
            game.restartLoopedSound("fannoise"_snd, _fanVolume);
        } else {
            game.setLoopedSound(data().suitON ? "suit_breathing"_snd : SoundName{});
        }
        game.changeMusic("music_ambient"_snd);
        updateElements();
    }

private:
    double _fanVolume;
};

}  // namespace gh::gravenhold3
