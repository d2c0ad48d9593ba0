#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sndfile.hh>
#include <string>
#include <vector>

#include "support/Folders.h"

namespace {

namespace fs = std::filesystem;

struct Recording {
    std::size_t channels = 1;
    std::vector<float> samples;
    bool repeats = false;     ///< The file plays again straight from its start.
    bool crossFades = false;  ///< The loop player fades its end into its start: see LoopJoinsTest.
};

Recording decode(const fs::path& file) {
    SndfileHandle in(file.string());
    if (in.error()) return {};
    const char* kind = in.getString(SF_STR_GENRE);
    const std::string genre = kind == nullptr ? "" : kind;
    Recording sound{static_cast<std::size_t>(in.channels()), std::vector<float>(in.frames() * in.channels()),
                    genre != "effect" && genre != "ambience", genre == "ambience"};
    in.readf(sound.samples.data(), in.frames());
    return sound;
}

double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double peak(const Recording& sound) {
    float highest = 0;
    for (const float sample : sound.samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

/// How sharply the wave bends where its end meets its start, as a multiple of its sharpest bend in the 25 ms to either
/// side. Noise bends sharply everywhere and hides a small step; a quiet hum does not.
double joinSharpness(const Recording& sound) {
    constexpr long reach = 1100;
    const auto frames = static_cast<long>(sound.samples.size() / sound.channels);
    double atJoin = 0;
    double nearby = 0.002;  // a step this small cannot be heard even in silence
    for (std::size_t channel = 0; channel < sound.channels; ++channel) {
        const auto at = [&](long frame) { return sound.samples[(frame + frames) % frames * sound.channels + channel]; };
        for (long frame = -reach; frame < reach; ++frame) {
            double& sharpest = frame == -1 || frame == 0 ? atJoin : nearby;
            sharpest = std::max<double>(sharpest, std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)));
        }
    }
    return atJoin / nearby;
}

constexpr double audibleClick = 2;

TEST(SoundJoin, AHumCutOffInMidWaveCountsAsAClick) {
    const auto hum = [](double cycles) {
        Recording sound{1, std::vector<float>(44100), true};
        for (std::size_t i = 0; i < sound.samples.size(); ++i) {
            sound.samples[i] = static_cast<float>(0.05 * std::sin(2 * std::numbers::pi * cycles * i / 44100));
        }
        return sound;
    };
    EXPECT_LT(joinSharpness(hum(100)), audibleClick);
    EXPECT_GT(joinSharpness(hum(100.25)), audibleClick);
}

class BakedSounds : public testing::TestWithParam<const char*> {};

TEST_P(BakedSounds, AreAudibleUnclippedAndJoinCleanly) {
    const fs::path folder = testing::dataFolder() / GetParam() / "sounds";
    ASSERT_FALSE(fs::is_empty(folder));
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const Recording sound = decode(entry.path());
        ASSERT_GT(sound.samples.size() / sound.channels, 2000u);
        EXPECT_GT(decibels(peak(sound)), -30);
        EXPECT_LT(decibels(peak(sound)), -1);
        if (sound.repeats) {
            EXPECT_LT(joinSharpness(sound), audibleClick);
        } else if (!sound.crossFades) {
            EXPECT_LT(std::abs(sound.samples.back()), 0.005) << "the effect is cut off";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, BakedSounds, testing::Values("assets", "assets_gh1", "assets_gh2", "assets_gh3"),
                         [](const auto& module) { return std::string(module.param); });

}  // namespace
