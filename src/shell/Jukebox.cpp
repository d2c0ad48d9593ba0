/*
 * Plays one walking sound at a time and hands over between loops: a new loop starts while the old
 * one winds down, and `stepLoops` removes those that have ended.
 */
#include "shell/Jukebox.h"

namespace gh {

void Jukebox::playWalkSound(const Sound* sound) {
    _walkSound.stop();
    if (sound != nullptr) _walkSound = _audio.play(*sound);
}

void Jukebox::setLoopedSound(const Sound* sound, double volume) {
    // Asking again for the last loop's sound only adjusts its volume and does not restart it.
    if (sound != nullptr && !_loops.empty() && _loops.back().sound() == sound) {
        _loops.back().updateVolume(volume);
        return;
    }
    if (!_loops.empty()) _loops.back().stopLoop();
    if (sound != nullptr) _loops.emplace_back(_audio, *sound, volume);
}

void Jukebox::stepLoops() {
    for (LoopedSound& loop : _loops) loop.step();
    std::erase_if(_loops, [](const LoopedSound& loop) { return loop.ended(); });
}

}  // namespace gh
