/*
 * Fades sounds by small volume steps, one for each call of control or step. FadingPlayer keeps the
 * state of one channel and tells its subclass when a pass repeats or the sound has stopped;
 * GameMusic uses those hooks to bring in the next piece. LoopedSound stands apart and overlaps two
 * channels of the same sound.
 */
#include "engine/SoundPlayers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gh {

// Without a sound the channel is empty, but the player still counts as playing and its volume
// still steps, so silence can be faded and replaced like any piece.
void FadingPlayer::start(const Sound* sound, double volume, double targetVolume, bool loop) {
    _stopIt = false;
    _playing = true;
    _channel = sound != nullptr ? _audio.play(*sound, volume) : Channel();
    _channel.onPassEnd([this] { passEnded(); });
    setVolume(volume, targetVolume);
    setLoop(loop);
}

void FadingPlayer::setVolume(double volume, double targetVolume) {
    _volume = volume;
    _targetVolume = targetVolume;
    _channel.setVolume(volume);
}

void FadingPlayer::setLoop(bool loop) {
    _loop = loop;
    _channel.setRepeat(loop);
}

void FadingPlayer::stop(bool now) {
    constexpr double WITHIN_ONE_STEP = 0.1;
    // No subclass here has a step below 0.1, so the next control reaches 0 and finishes.
    if (now) _volume = WITHIN_ONE_STEP;
    _targetVolume = 0;
    _stopIt = true;
    _channel.setRepeat(false);
}

void FadingPlayer::control() {
    // A sound already at volume 0 when it is stopped is at its target too; the test of _stopIt
    // lets it through to finish.
    if (!_playing || (_volume == _targetVolume && !_stopIt)) return;
    const double gap = _targetVolume - _volume;
    // Lands exactly on the target when less than a step is left: with a step of 0.1, music rising
    // to 0.25 goes 0, 0.1, 0.2, 0.25.
    const double stepped = std::abs(gap) < _step ? _targetVolume : _volume + std::copysign(_step, gap);
    setVolume(std::clamp(stepped, 0.0, 1.0), _targetVolume);
    if (_volume == 0 && _stopIt) finish();
}

// The state is cleared before stopped() is called, because that hook may start the next piece,
// which would otherwise be marked as ended and silenced at once.
void FadingPlayer::finish() {
    _stopIt = false;
    _playing = false;
    _channel.stop();
    stopped();
}

void FadingPlayer::passEnded() {
    if (_loop && !_stopIt) {
        repeated();
    } else {
        finish();
    }
}

void GameMusic::changeMusic(const Sound* piece, double volume, bool loop) {
    _newMusicVolume = volume;
    _newMusicLoop = loop;
    if (!playing()) {
        _music = piece;
        play();
    } else if (piece != _music) {
        // Another call during the fade replaces the waiting piece, so the last request wins. With
        // null nothing waits, and the music simply fades out.
        _newMusic = piece;
        stop(false);
    }
}

void GameMusic::stopped() {
    if (_newMusic == nullptr) return;
    _music = std::exchange(_newMusic, nullptr);
    play();
}

// Volume and target are set alike, so the change comes at the seam without a fade.
void GameMusic::repeated() {
    setVolume(_newMusicVolume, _newMusicVolume);
    setLoop(_newMusicLoop);
}

LoopedSound::LoopedSound(Audio& audio, const Sound& sound, double volume)
    : _audio(&audio), _sound(&sound), _nominalVolume(volume), _main(audio.play(sound, volume)) {}

void LoopedSound::updateVolume(double volume) {
    _nominalVolume = volume;
    _main.setVolume(volume);
    _next.setVolume(volume);
}

// Reached through step, which must go on being called after stopLoop. Both channels are stopped
// together, once neither can be heard.
void LoopedSound::fadeOut() {
    constexpr double FADE_STEP = 1.0 / 30;
    _main.setVolume(_main.volume() - FADE_STEP);
    _next.setVolume(_next.volume() - FADE_STEP);
    if (_main.volume() > 0 || _next.volume() > 0) return;
    _main.stop();
    _next.stop();
}

void LoopedSound::step() {
    constexpr double EASE = 1000;
    if (_sound == nullptr) {
        fadeOut();
        return;
    }
    const double remaining = _sound->length - _main.position();
    if (!_main || remaining >= EASE) return;

    if (_next) {
        _next.setVolume(_nextLevel);
    } else {
        _next = _audio->play(*_sound, 0);
    }
    // The two levels add up to the nominal volume: at 0.8 with 250 remaining, the old pass gets
    // 0.2 and the new one 0.6, which is applied on the following step.
    const double level = _nominalVolume * remaining / EASE;
    _nextLevel = _nominalVolume - level;
    _main.setVolume(level);
    if (remaining <= 0 && _next) _main = std::move(_next);
}

}  // namespace gh
