#pragma once

#include <vector>

#include "engine/SoundPlayers.h"

namespace gh {

/// The sound of a module that outlasts a location: music, ambience and footsteps.
class Jukebox {
public:
    explicit Jukebox(Audio& audio) : gameMusic(audio), _audio(audio) {}

    void playWalkSound(const Sound* sound);
    void setLoopedSound(const Sound* sound, double volume);
    void stepLoops();

    GameMusic gameMusic;

private:
    Audio& _audio;
    Channel _walkSound;
    std::vector<LoopedSound> _loops;  ///< The last may be the running one; the others are fading out.
};

}  // namespace gh
