/*
 * Measures sound files and keeps track of the sounds being played. play() creates a Playback
 * shared by the returned Channel and the list in Audio, so a sound can outlive its handle.
 * update() runs once per tick: it advances the voices, detects the end of a pass, sends the
 * notices and finally drops the entries that have no voice left. A null voice is the common sign
 * that a playback is over, whether it ended, was stopped or was cut off by stopAll().
 */
#include "platform/Audio.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace gh {

Sound::Sound(std::filesystem::path source) : file(std::move(source)) {
    SF_INFO info{};
    SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
    if (opened != nullptr) sf_close(opened);
    // The file is closed before this check, so the throw leaks nothing. A frame count of
    // SF_COUNT_MAX means that the length is unknown, and more than two channels are refused as
    // well.
    if (opened == nullptr || info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2) {
        throw std::runtime_error("sound " + file.string() + " is missing or damaged");
    }
    // Frames over frames per second, in milliseconds: 22050 frames at 44100 Hz give 500.
    length = 1000.0 * static_cast<double>(info.frames) / info.samplerate;
}

struct Channel::Playback {
    std::unique_ptr<Voice> voice;
    double length = 0;
    double volume = 0;
    double position = 0;
    // Milliseconds in the passes already completed. The voice counts over all passes, so this is
    // subtracted to get the position within the current one.
    double earlierPasses = 0;
    bool repeat = false;
    std::function<void()> notice;
};

Channel& Channel::operator=(Channel&& other) noexcept {
    // The old playback must be released first. Audio still holds it, so a repeating sound would
    // otherwise go on with no handle left to stop it.
    release();
    _playback = std::move(other._playback);
    return *this;
}

void Channel::release() {
    setRepeat(false);
    onPassEnd({});
    _playback.reset();
}

double Channel::volume() const {
    return _playback ? _playback->volume : 0;
}

void Channel::setVolume(double volume) {
    if (!_playback) return;
    _playback->volume = volume;
    if (_playback->voice) _playback->voice->setVolume(std::max(volume, 0.0));
}

double Channel::position() const {
    return _playback ? _playback->position : 0;
}

void Channel::setRepeat(bool repeat) {
    if (_playback) _playback->repeat = repeat;
}

void Channel::onPassEnd(std::function<void()> notice) {
    if (_playback) _playback->notice = std::move(notice);
}

void Channel::stop() {
    // Destroying the voice silences the sound at once; release() alone would let the current pass
    // play out.
    if (_playback) _playback->voice.reset();
    release();
}

Channel Audio::play(const Sound& sound, double volume, double startMilliseconds) {
    Channel channel;
    if (std::unique_ptr<Voice> voice = openVoice(sound, volume, startMilliseconds)) {
        channel._playback = std::make_shared<Channel::Playback>(
            Channel::Playback{std::move(voice), sound.length, volume, startMilliseconds});
        _playing.push_back(channel._playback);
    }
    return channel;
}

void Audio::update() {
    // A notice may start sounds, which wait for the next tick, and may drop its own channel.
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        Channel::Playback& playback = *_playing[i];
        if (!playback.voice) continue;
        // For a repeating sound of 1000 ms, a voice that reports 1020 has passed the end:
        // earlierPasses becomes 1000 and the position 20. The next tick subtracts that 1000 from
        // the start.
        playback.position = playback.voice->advance(playback.repeat) - playback.earlierPasses;
        if (playback.position < playback.length) continue;
        if (playback.repeat) {
            playback.earlierPasses += playback.length;
            playback.position -= playback.length;
        } else {
            playback.position = playback.length;
            playback.voice.reset();
        }
        // Runs a copy, because a notice that drops its channel clears the stored function while it
        // is being called. The playback itself survives, as _playing still holds it.
        if (const std::function<void()> notice = playback.notice) notice();
    }
    // Removal waits until the loop is over, so that indices stay valid and a notice can still add
    // sounds.
    std::erase_if(_playing, [](const auto& playback) { return !playback->voice; });
}

void Audio::stopAll() {
    // The entries stay listed until the next update(), which skips them without sending a notice.
    for (const auto& playback : _playing) playback->voice.reset();
}

}  // namespace gh
