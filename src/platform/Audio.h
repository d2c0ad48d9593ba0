#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace gh {

struct Sound {
    /// Reads the file's length; throws std::runtime_error, naming the file, when it is missing or damaged.
    explicit Sound(std::filesystem::path source);

    std::filesystem::path file;
    double length = 0;  ///< Milliseconds.
};

/// One sound on its way to the speakers, as a platform provides it. It falls silent when destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setVolume(double volume) = 0;
    /// Called every tick. Returns the milliseconds from the sound's start to what is heard now, over all passes.
    virtual double advance(bool repeat) = 0;
};

/// A handle on a playing sound; an empty one ignores every call. Dropping it cancels its notice and its repeat, and
/// lets the pass that is under way play out.
class Channel {
public:
    Channel() = default;
    Channel(Channel&&) noexcept = default;
    Channel& operator=(Channel&& other) noexcept;
    ~Channel() { release(); }

    explicit operator bool() const { return _playback != nullptr; }
    double volume() const;
    void setVolume(double volume);
    /// Milliseconds into the pass; the sound's length once it has ended.
    double position() const;
    /// A repeating channel starts its next pass without a gap.
    void setRepeat(bool repeat);
    /// Runs between ticks, each time a pass has played to its end.
    void onPassEnd(std::function<void()> notice);
    void stop();

private:
    friend class Audio;
    struct Playback;
    void release();

    std::shared_ptr<Playback> _playback;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Gives an empty channel when there is no device or no free voice.
    Channel play(const Sound& sound, double volume = 1, double startMilliseconds = 0);
    /// Once per tick: feeds the voices and sends the notices.
    void update();
    virtual void setMasterVolume(double volume) = 0;

protected:
    virtual std::unique_ptr<Voice> openVoice(const Sound& sound, double volume, double startMilliseconds) = 0;
    void stopAll();

private:
    std::vector<std::shared_ptr<Channel::Playback>> _playing;
};

}  // namespace gh
