// The baked ambience played through the game's own loop player, rendered to samples, and listened to at its joins.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sndfile.hh>
#include <string>
#include <vector>

#include "engine/SoundPlayers.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"
#include "support/Folders.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

struct Take {
    int rate = 0;
    std::size_t channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
};

Take decode(const fs::path& file) {
    SndfileHandle in(file.string());
    Take take{in.samplerate(), static_cast<std::size_t>(in.channels()), {}};
    take.samples.resize(in.frames() * take.channels);
    in.readf(take.samples.data(), in.frames());
    return take;
}

/// Mixes its voices into one recording, one tick's worth of frames at each update. A real device starts a new sound
/// wherever it happens to be in its own cycle, so one pass may begin a little later than the pass before it, or a
/// little sooner: every other pass starts `lag` frames late.
class RecordingAudio : public Audio {
public:
    RecordingAudio(const Take& take, std::size_t passes) : _take(take), _hop(take.rate / TICKS_PER_SECOND) {
        _mix.reserve((passes + 1) * take.samples.size());
    }

    void setMasterVolume(double /*volume*/) override {}

    void tick() {
        const std::size_t end = _now + _hop;
        _mix.resize(end * _take.channels, 0);
        update();
        _now = end;
    }

    const std::vector<float>& mix() const { return _mix; }
    const std::vector<std::size_t>& starts() const { return _starts; }
    std::size_t lag = 0;

private:
    class Recorded : public Voice {
    public:
        Recorded(RecordingAudio& audio, double volume, std::size_t begin)
            : _audio(audio), _volume(volume), _begin(begin) {}

        void setVolume(double volume) override { _volume = volume; }

        double advance(bool /*repeat*/) override {
            const Take& take = _audio._take;
            const std::size_t end = _audio._now + _audio._hop;
            // Only the two seconds at either end of a pass are ever heard around a join, so the rest is left silent.
            const std::size_t heard = 2 * static_cast<std::size_t>(take.rate);
            for (std::size_t frame = std::max(_begin, _audio._now); frame < end; ++frame) {
                const std::size_t from = frame - _begin;
                if (from >= take.frames()) break;
                if (from >= heard && from + heard < take.frames()) {
                    frame = _begin + take.frames() - heard - 1;
                    continue;
                }
                for (std::size_t channel = 0; channel < take.channels; ++channel) {
                    _audio._mix[frame * take.channels + channel] +=
                        static_cast<float>(_volume) * take.samples[from * take.channels + channel];
                }
            }
            const double played = end > _begin ? static_cast<double>(end - _begin) : 0;
            return 1000 * std::min(played, static_cast<double>(take.frames())) / take.rate;
        }

    private:
        RecordingAudio& _audio;
        double _volume;
        std::size_t _begin;
    };

    std::unique_ptr<Voice> openVoice(const Sound& /*sound*/, double volume, double /*start*/) override {
        const std::size_t begin = _now + (_starts.size() % 2 == 1 ? lag : 0);
        _starts.push_back(begin);
        return std::make_unique<Recorded>(*this, volume, begin);
    }

    const Take& _take;
    std::size_t _hop;
    std::size_t _now = 0;
    std::vector<float> _mix;
    std::vector<std::size_t> _starts;
};

/// The level of the samples from one moment to another, in decibels.
double level(const Take& take, const std::vector<float>& samples, double from, double to) {
    const std::size_t first = static_cast<std::size_t>(std::max(0.0, from) * take.rate) * take.channels;
    const std::size_t last = std::min(static_cast<std::size_t>(to * take.rate) * take.channels, samples.size());
    double power = 0;
    for (std::size_t i = first; i < last; ++i) power += samples[i] * samples[i];
    return 10 * std::log10(power / static_cast<double>(std::max<std::size_t>(last, first + 1) - first) + 1e-20);
}

/// An ambience keeps its calls and breaths two seconds clear of its ends, so its bed is heard alone around a join.
struct Join {
    double before;  ///< The level in the second before the cross-fade,
    double within;  ///< over all but the first and last tenth of the cross-fade,
    double after;   ///< and in the second after it.

    /// How far the fade falls below the quieter of its two sides; below zero, how far it swells above it. The sound
    /// on either side of a join is the same bed, so a step from one level to the other counts as a swell too.
    double dip() const { return std::min(before, after) - within; }
};

/// A change of level that a listener would notice at the turn of a loop, either way.
constexpr double noticeable = 0.5;

/// Plays the loop for four passes and measures the first three joins: from the first pass, which the player plays at
/// its full level, into a late one, from a late pass into one on time, and from one on time into a late one.
std::vector<Join> joinsOf(const Take& take, const Sound& sound, std::size_t lag) {
    RecordingAudio audio(take, 3);
    LoopedSound loop(audio, sound, 1);
    audio.lag = lag;
    const int passTicks = static_cast<int>((sound.length - 1000) * TICKS_PER_SECOND / 1000);
    for (int tick = 0; tick < 3 * passTicks + 3 * TICKS_PER_SECOND; ++tick) {
        audio.tick();
        loop.step();
    }
    std::vector<Join> joins;
    for (std::size_t i = 1; i < audio.starts().size(); ++i) {
        const double start = static_cast<double>(audio.starts()[i]) / take.rate;
        const auto at = [&](double from, double to) { return level(take, audio.mix(), start + from, start + to); };
        joins.push_back(Join{at(-1, 0), at(0.1, 0.9), at(1, 2)});
    }
    return joins;
}

std::vector<fs::path> ambience() {
    std::vector<fs::path> files;
    for (const char* module : {"assets", "assets_gh1", "assets_gh2", "assets_gh3"}) {
        for (const auto& entry : fs::directory_iterator(testing::dataFolder() / module / "sounds")) {
            SndfileHandle in(entry.path().string());
            const char* kind = in.getString(SF_STR_GENRE);
            if (kind != nullptr && std::string(kind) == "ambience") files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

// A sound device may start the next pass anywhere within a tick of where the player asked for it, or as late as the
// tick after: from nothing to 58 ms late, in steps of about 5 ms.
constexpr std::size_t lags[] = {0, 220, 440, 660, 880, 1100, 1320, 1470, 1690, 1910, 2130, 2350, 2570};

/// Bakes one rush of air, as an ambience or as a plain loop, with the game's own orchestra. Either way it repeats every
/// eight seconds; the ambience is baked a second longer for the fade. The air outlasts the file by its own fade, which
/// folds onto its start.
fs::path bakeAir(const TemporaryFolder& folder, const std::string& kind, double gusts) {
    const std::string name = kind + std::to_string(static_cast<int>(gusts * 10));
    const fs::path score = folder.path() / (name + ".sco");
    const int length = kind == "ambience" ? 9 : 8;
    std::ofstream(score) << "; kind: " << kind << "\n; length: " << length << "\n\ni \"Wind\" 0 " << length + 1
                         << " 0.2 800 2 " << gusts << " 1\n";
    fs::path baked = folder.path() / (name + ".ogg");
    const std::string command = "'" + (testing::dataFolder().parent_path() / "gravenhold-bake-sound").string() +
                                "' csound '" + (testing::sourceFolder() / "sound" / "orchestra").string() + "' '" +
                                score.string() + "' '" + baked.string() + "' '" + (folder.path() / name).string() +
                                "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return baked;
}

/// The worst join over every start offset, either way: the largest dip and the largest swell (as a negative dip).
std::pair<double, double> worstJoins(const fs::path& file) {
    const Take take = decode(file);
    const Sound sound(file);
    double dip = -1e9;
    double swell = 1e9;
    for (const std::size_t lag : lags) {
        const std::vector<Join> joins = joinsOf(take, sound, lag);
        EXPECT_GE(joins.size(), 3U) << file.filename();
        for (const Join& join : joins) {
            std::printf("%-20s lag %4zu  before %6.1f  within %6.1f  after %6.1f  dip %5.2f dB\n",
                        file.filename().c_str(), lag, join.before, join.within, join.after, join.dip());
            dip = std::max(dip, join.dip());
            swell = std::min(swell, join.dip());
        }
    }
    return {dip, swell};
}

TEST(LoopJoins, ASteadyAmbienceHoldsItsLevelThroughEveryCrossFade) {
    const TemporaryFolder folder;
    const auto [dip, swell] = worstJoins(bakeAir(folder, "ambience", 0));
    EXPECT_LT(dip, noticeable);
    EXPECT_GT(swell, -noticeable);
    // Baked as a plain loop, the same air loses half its power in the middle of each cross-fade, and 2 dB over most of
    // it.
    const auto [plainDip, plainSwell] = worstJoins(bakeAir(folder, "loop", 0));
    EXPECT_GT(plainSwell, 1.5);
    // Air that gusts through the fade is louder or softer on one side of the join than on the other.
    const auto [gustyDip, gustySwell] = worstJoins(bakeAir(folder, "ambience", 1));
    EXPECT_TRUE(gustyDip > noticeable || gustySwell < -noticeable) << gustyDip << " " << gustySwell;
}

/// Every ambience of the game keeps the level of its bed through each join, however the passes fall.
TEST(LoopJoins, NoBakedAmbienceDipsOrSwellsAtItsJoin) {
    const std::vector<fs::path> files = ambience();
    ASSERT_GE(files.size(), 8U);
    for (const fs::path& file : files) {
        const auto [dip, swell] = worstJoins(file);
        EXPECT_LT(dip, noticeable) << file.filename();
        EXPECT_GT(swell, -noticeable) << file.filename();
    }
}

}  // namespace
}  // namespace gh
