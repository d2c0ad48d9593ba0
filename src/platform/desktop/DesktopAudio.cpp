/*
 * Plays sounds by decoding their files piece by piece into a small ring of OpenAL buffers.
 * `openVoice` makes a source and wraps it in a `StreamedVoice`, which starts with one filled
 * buffer. From then on `advance` has to be called regularly: it takes back the buffers that were
 * played, refills them and reports the position. Without a device the context stays null, and the
 * methods that need one return early.
 */
#include "platform/desktop/DesktopAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <stdexcept>

namespace gh {
namespace {

// Three quarters of a second are queued ahead, which rides out a slow tick.
constexpr int BUFFERS = 4;
constexpr sf_count_t BUFFER_FRAMES = 8192;
constexpr int SPEAKERS = 2;

/// OpenAL pans a mono source, which costs it 4.5 dB; the sounds are levelled for the full signal on each speaker.
void copyToBothSpeakers(short* samples, sf_count_t frames) {
    // Runs backwards because the samples are spread out in place: for three frames, 5 and 4 take
    // sample 2, then 3 and 2 take sample 1. Going forwards would overwrite samples not yet read.
    for (sf_count_t i = frames * SPEAKERS - 1; i > 0; --i) samples[i] = samples[i / SPEAKERS];
}

// Owns its source, its buffers and the open file. A buffer is either in `_idle` or queued on the
// source, and `_queuedFrames` holds the lengths of the queued ones, oldest first.
class StreamedVoice : public Voice {
public:
    StreamedVoice(ALuint source, const Sound& sound, double volume, double startMilliseconds)
        : _file(sf_open(sound.file.c_str(), SFM_READ, &_info), sf_close), _source(source) {
        if (!_file) throw std::runtime_error("sound " + sound.file.string() + " is missing or damaged");
        // A start past the end is held at the end; 500 ms at 44100 Hz is frame 22050.
        _framesPlayed = std::min(_info.frames, static_cast<sf_count_t>(startMilliseconds * _info.samplerate / 1000));
        if (_framesPlayed > 0) sf_seek(_file.get(), _framesPlayed, SEEK_SET);
        alGenBuffers(BUFFERS, _buffers.data());
        _idle.assign(_buffers.begin(), _buffers.end());
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(_source, AL_GAIN, static_cast<float>(volume));
        // Decodes one buffer so that playing can begin at once; the first `advance` fills the
        // others.
        queueNext(false);
        alSourcePlay(_source);
    }
    StreamedVoice(const StreamedVoice&) = delete;
    StreamedVoice& operator=(const StreamedVoice&) = delete;
    ~StreamedVoice() override {
        // The source goes first, since OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &_source);
        alDeleteBuffers(BUFFERS, _buffers.data());
    }

    void setVolume(double volume) override { alSourcef(_source, AL_GAIN, static_cast<float>(volume)); }

    double advance(bool repeat) override {
        // Asked first: a source that stops later than this is restarted on the next tick, with no buffer heard twice.
        const bool ranDry = query(AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint done = query(AL_BUFFERS_PROCESSED); done > 0; --done) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            _idle.push_back(buffer);
            // OpenAL returns buffers in the order they were queued, so the front length belongs to
            // this one.
            _framesPlayed += _queuedFrames.front();
            _queuedFrames.pop_front();
        }
        while (!_idle.empty() && queueNext(repeat)) {
        }
        // Nothing is left to play and nothing more could be read: the infinite position marks the
        // end.
        if (_queuedFrames.empty()) return HUGE_VAL;
        if (ranDry) alSourcePlay(_source);
        // The offset counts from the oldest buffer still queued. With two full buffers played and
        // an offset of 1000 at 44100 Hz, that is 17384 frames or about 394 ms. Repeating does not
        // set the position back.
        return 1000.0 * static_cast<double>(_framesPlayed + query(AL_SAMPLE_OFFSET)) / _info.samplerate;
    }

private:
    ALint query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    // Needs at least one idle buffer. Returns false, leaving that buffer idle, when the file gives
    // no more frames.
    bool queueNext(bool repeat) {
        std::array<short, BUFFER_FRAMES * SPEAKERS> samples{};
        sf_count_t frames = sf_readf_short(_file.get(), samples.data(), BUFFER_FRAMES);
        // The last buffer before the end may be short; the repeat then begins in the next one, so
        // no silence comes between.
        if (frames <= 0 && repeat && sf_seek(_file.get(), 0, SEEK_SET) == 0) {
            frames = sf_readf_short(_file.get(), samples.data(), BUFFER_FRAMES);
        }
        if (frames <= 0) return false;
        if (_info.channels == 1) copyToBothSpeakers(samples.data(), frames);
        alBufferData(_idle.back(), AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(frames * SPEAKERS * sizeof(short)), _info.samplerate);
        alSourceQueueBuffers(_source, 1, &_idle.back());
        _idle.pop_back();
        _queuedFrames.push_back(frames);
        return true;
    }

    // Has to stay above `_file`: members are initialised in this order, and `sf_open` fills this
    // in while `_file` is being made.
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file;
    ALuint _source;
    std::array<ALuint, BUFFERS> _buffers{};
    std::vector<ALuint> _idle;
    std::deque<sf_count_t> _queuedFrames;
    sf_count_t _framesPlayed = 0;
};

/// Where there is no sound card, the system's sound library writes its complaints straight to stderr while OpenAL looks
/// for a device. The game only needs to know that there is none, so they are kept from the player's terminal.
ALCdevice* openQuietly() {
    const int kept = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Standard error belongs to the whole process, so it is diverted only if it could be saved
    // first, and put back under the same condition.
    if (kept >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (kept >= 0 && nowhere >= 0) ::dup2(kept, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
    if (kept >= 0) ::close(kept);
    return device;
}

}  // namespace

struct DesktopAudio::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

DesktopAudio::DesktopAudio() : _device(std::make_unique<Device>()) {
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    _device->handle = openQuietly();
    if (_device->handle == nullptr) return;
    // A list of name and value pairs that ends with 0; this one asks for no headphone filtering.
    const std::array<ALCint, 3> plainStereo{ALC_HRTF_SOFT, ALC_FALSE, 0};
    _device->context = alcCreateContext(_device->handle, plainStereo.data());
    alcMakeContextCurrent(_device->context);
}

DesktopAudio::~DesktopAudio() {
    // Voices call OpenAL as they are destroyed, which needs a current context, so they are stopped
    // before it is taken away.
    stopAll();
    alcMakeContextCurrent(nullptr);
    if (_device->context != nullptr) alcDestroyContext(_device->context);
    if (_device->handle != nullptr) alcCloseDevice(_device->handle);
}

void DesktopAudio::setMasterVolume(double volume) {
    if (_device->context == nullptr || volume == _masterVolume) return;
    _masterVolume = volume;
    alListenerf(AL_GAIN, static_cast<float>(volume));
}

std::unique_ptr<Voice> DesktopAudio::openVoice(const Sound& sound, double volume, double startMilliseconds) {
    if (_device->context == nullptr) return nullptr;
    // Clears an older error, so that the check below speaks for `alGenSources` alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return std::make_unique<StreamedVoice>(source, sound, volume, startMilliseconds);
}

}  // namespace gh
