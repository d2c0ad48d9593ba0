#pragma once

#include "platform/Audio.h"

namespace gh {

/// What a location's sound and the music have in common: a volume that steps towards a target once a tick, and a
/// stop that waits for silence or for the end of the pass. Without a sound device the state runs all the same.
class FadingPlayer {
public:
    FadingPlayer(const FadingPlayer&) = delete;
    FadingPlayer& operator=(const FadingPlayer&) = delete;
    virtual ~FadingPlayer() = default;

    void control();
    /// Ends the sound at the next step, or after fading it out.
    void stop(bool now);

    bool playing() const { return _playing; }
    double volume() const { return _volume; }

protected:
    FadingPlayer(Audio& audio, double step) : _audio(audio), _step(step) {}

    void start(const Sound* sound, double volume, double targetVolume, bool loop);
    void setVolume(double volume, double targetVolume);
    void setLoop(bool loop);
    double targetVolume() const { return _targetVolume; }
    virtual void stopped() {}
    virtual void repeated() = 0;

private:
    void finish();
    void passEnded();

    Audio& _audio;
    double _step;
    Channel _channel;
    bool _loop = false;
    bool _playing = false;
    bool _stopIt = false;
    double _volume = 0;
    double _targetVolume = 0;
};

/// One sound effect of a location, which fades out when the location is left.
class GameSound : public FadingPlayer {
public:
    GameSound(Audio& audio, const Sound& sound, bool loop) : FadingPlayer(audio, 0.2), _sound(sound), _repeats(loop) {}

    /// Starts at the volume, or fades in to it.
    void play(bool now = true, double volume = 1) { start(&_sound, now ? volume : 0, volume, _repeats); }

private:
    void repeated() override { setVolume(targetVolume(), targetVolume()); }

    const Sound& _sound;
    bool _repeats;
};

/// A module's music. A new piece waits until the current one has faded out.
class GameMusic : public FadingPlayer {
public:
    explicit GameMusic(Audio& audio) : FadingPlayer(audio, 0.1) {}

    /// No piece is silence. For the piece that is playing, volume and repeat take effect with its next pass.
    void changeMusic(const Sound* piece, double volume, bool loop = true);
    const Sound* music() const { return _music; }

private:
    void play() { start(_music, 0, _newMusicVolume, _newMusicLoop); }
    void stopped() override;
    void repeated() override;

    const Sound* _music = nullptr;
    const Sound* _newMusic = nullptr;
    double _newMusicVolume = 0.25;
    bool _newMusicLoop = true;
};

/// Ambience without a seam: the last second of each pass cross-fades into the next.
class LoopedSound {
public:
    LoopedSound(Audio& audio, const Sound& sound, double volume);

    /// Once a tick, whether or not the module is shown.
    void step();
    void updateVolume(double volume);
    /// Starts the fade-out; from here on the loop has no sound.
    void stopLoop() { _sound = nullptr; }

    const Sound* sound() const { return _sound; }
    bool ended() const { return _sound == nullptr && !_main && !_next; }
    double mainVolume() const { return _main.volume(); }
    double nextVolume() const { return _next.volume(); }

private:
    void fadeOut();

    Audio* _audio;
    const Sound* _sound;
    double _nominalVolume;
    double _nextLevel = 0;
    Channel _main;
    Channel _next;
};

}  // namespace gh
