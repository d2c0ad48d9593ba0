#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake::sound {
namespace {

// Loudness is in decibels below full scale, weighted for the ear: close to LUFS.
constexpr double effectLoudness = -18;  // of its loudest moment
constexpr double loopLoudness = -28;    // on average
constexpr double musicLoudness = -27;   // on average
constexpr double momentSeconds = 0.2;

constexpr double peakBeforeEncoding = -1.8;
constexpr double peakAfterEncoding = -1.1;
constexpr double diedAway = -58;  // below the effect's own peak
constexpr double fadeSeconds = 0.02;

double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

class HighPass {
public:
    HighPass(double hertz, int rate) : pole_(std::exp(-2 * std::numbers::pi * hertz / rate)) {}

    double operator()(double in) {
        out_ = pole_ * out_ + (1 + pole_) / 2 * (in - in_);
        in_ = in;
        return out_;
    }

private:
    double pole_;
    double in_ = 0;
    double out_ = 0;
};

void mergeIdenticalChannels(Clip& clip) {
    if (clip.channels != 2) return;
    std::vector<float> mono;
    for (std::size_t i = 0; i < clip.samples.size(); i += 2) {
        if (clip.samples[i] != clip.samples[i + 1]) return;
        mono.push_back(clip.samples[i]);
    }
    clip.channels = 1;
    clip.samples = std::move(mono);
}

/// Takes out any offset and rumble too low to hear, which would only use up headroom.
void removeSubsonics(Clip& clip) {
    std::vector<HighPass> filters(clip.channels, HighPass(12, clip.rate));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = static_cast<float>(filters[i % clip.channels](clip.samples[i]));
    }
}

std::size_t audibleFrames(const Clip& clip) {
    const double threshold = clip.peak() * amplitude(diedAway);
    std::size_t end = clip.samples.size();
    while (end > 0 && std::abs(clip.samples[end - 1]) < threshold) --end;
    return end / clip.channels + clip.framesIn(fadeSeconds);
}

void cut(Clip& clip, std::size_t frames) {
    clip.samples.resize(frames * clip.channels);
    const std::size_t fade = std::min(clip.samples.size(), clip.framesIn(fadeSeconds) * clip.channels);
    for (std::size_t i = 0; i < fade; ++i) {
        clip.samples[clip.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

/// Lays whatever sounds past the end over the start, as it would be heard on the second time round.
void fold(Clip& clip, std::size_t frames) {
    const std::size_t size = frames * clip.channels;
    if (clip.samples.size() > size) cut(clip, clip.frames());
    for (std::size_t i = size; i < clip.samples.size(); ++i) clip.samples[i % size] += clip.samples[i];
    clip.samples.resize(size);
}

/// The game fades each pass of an ambience out over its last second while the next pass, started from the beginning,
/// fades in. The two passes are never quite in step: the next starts on the tick after the fade's first moment, and a
/// sound device starts it when it can. Were the last second a copy of the first, the two would meet a few milliseconds
/// apart, and whatever is low or tonal in them would add up or cancel by chance. So the pass goes on for its last
/// second as the sound itself goes on, a stretch unlike the first second but of the same kind, and the two stretches
/// add up by their power. The fades are straight lines, and two such stretches sum to 3 dB less in the middle of the
/// fade; so the ends of the pass are shaped for the straight fades to add up to even power: the start rises by a
/// little over a decibel, which a first pass plays plainly, and the end holds up longer, which only a fade plays.
/// The game leaves each pass after the first at the level its fade-in reached on the tick before the join, a little
/// short of the full level: by up to a tick's step of the fade, 0.29 dB, and about half that on average. So the
/// middle of the fade is let down by that average, and the join sits level with the passes on either side of it.
void shapeEnds(Clip& clip) {
    constexpr double startRise = 1.15;
    constexpr double laterPassesShortBy = 0.13;  // decibels, in the middle of the fade
    const std::size_t fade = clip.framesIn(crossFadeSeconds);
    const std::size_t end = clip.frames() - fade;
    for (std::size_t frame = 0; frame < fade; ++frame) {
        const double share = (static_cast<double>(frame) + 0.5) / static_cast<double>(fade);
        const double rising = std::min(startRise * share, 1.0);
        const double falling = std::sqrt(std::max(0.0, 1 - rising * rising));
        const double settle = 1 - (1 - amplitude(-laterPassesShortBy)) * std::sin(std::numbers::pi * share);
        for (std::size_t channel = 0; channel < clip.channels; ++channel) {
            clip.samples[frame * clip.channels + channel] *= static_cast<float>(settle * rising / share);
            clip.samples[(end + frame) * clip.channels + channel] *= static_cast<float>(settle * falling / (1 - share));
        }
    }
}

/// Each frame's power as the ear weighs it: deep bass counts for less and treble for more.
std::vector<double> weightedPower(const Clip& clip) {
    std::vector<double> power(clip.frames());
    for (std::size_t channel = 0; channel < clip.channels; ++channel) {
        HighPass withoutBass(70, clip.rate);
        HighPass treble(1700, clip.rate);
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            const double body = withoutBass(clip.samples[frame * clip.channels + channel]);
            const double heard = body + 0.6 * treble(body);
            power[frame] += heard * heard * 2 / static_cast<double>(clip.channels);  // mono plays on both speakers
        }
    }
    return power;
}

double averageLevel(const Clip& clip) {
    const std::vector<double> power = weightedPower(clip);
    return std::sqrt(std::accumulate(power.begin(), power.end(), 0.0) / static_cast<double>(power.size()));
}

double loudestMoment(const Clip& clip) {
    const std::vector<double> power = weightedPower(clip);
    const std::size_t window = clip.framesIn(momentSeconds);
    double sum = 0;
    double highest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        highest = std::max(highest, sum);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

double gainToStandard(const Clip& clip, Kind kind) {
    if (kind == Kind::Effect) return amplitude(effectLoudness) / loudestMoment(clip);
    return amplitude(kind == Kind::Music ? musicLoudness : loopLoudness) / averageLevel(clip);
}

}  // namespace

Clip master(Clip take, const Score& score) {
    if (take.peak() < amplitude(-100)) throw std::runtime_error("it is silent");
    mergeIdenticalChannels(take);
    removeSubsonics(take);
    if (score.kind == Kind::Effect) {
        cut(take, score.length ? take.framesIn(*score.length) : audibleFrames(take));
    } else {
        fold(take, take.framesIn(*score.length));
    }
    const double wanted = gainToStandard(take, score.kind) * amplitude(score.gain);
    if (score.kind == Kind::Ambience) shapeEnds(take);
    take.amplify(std::min(wanted, amplitude(peakBeforeEncoding) / take.peak()));
    return take;
}

void encode(Clip clip, Kind kind, const std::filesystem::path& file) {
    for (;;) {
        writeVorbis(clip, nameOf(kind), file);
        const double peak = readClip(file).peak();
        if (peak <= amplitude(peakAfterEncoding)) return;
        clip.amplify(amplitude(peakBeforeEncoding) / peak);
    }
}

}  // namespace bake::sound
