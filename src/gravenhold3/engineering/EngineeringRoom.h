#pragma once

#include "gravenhold3/kinds/Room.h"

namespace gh::gravenhold3 {

/// One of the three rooms behind the jammed door, in all of which the fans are heard once they run.
class EngineeringRoom : public Room {
public:
    EngineeringRoom(Game& moduleGame, Setup setup, double fanVolume)
        : Room(moduleGame, std::move(setup)), _fanVolume(fanVolume) {}

    void init() override {
        if (data().fansRepaired) {
            game.restartLoopedSound("fannoise"_snd, _fanVolume);
        } else {
            game.setLoopedSound(data().suitON ? "suit_breathing"_snd : SoundName{});
        }
        Room::init();
    }

private:
    double _fanVolume;
};

}  // namespace gh::gravenhold3
