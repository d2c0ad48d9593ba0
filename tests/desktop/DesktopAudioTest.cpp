// The real mixer, with a file for its speakers.

#include "platform/desktop/DesktopAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <sndfile.hh>
#include <thread>

#include "platform/headless/Headless.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// The source and the recording share this rate, so no resampling comes between the level written
// and the level measured.
constexpr int RATE = 44100;
constexpr float LEVEL = 0.25F;

void writeSteadyLevel(const fs::path& file, int channels) {
    // A tenth of a second: 4410 frames, or 8820 interleaved samples in stereo. The write below
    // counts samples, not frames.
    const std::vector<float> samples(static_cast<std::size_t>(RATE / 10) * channels, LEVEL);
    SndfileHandle(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, RATE)
        .write(samples.data(), std::ssize(samples));
}

// The audio object ends with this call, before the caller reads the recording. A failed ASSERT
// leaves only this function, not the test.
void playToTheEnd(const Sound& sound) {
    DesktopAudio audio;
    const Channel channel = audio.play(sound);
    ASSERT_TRUE(channel);
    while (channel.position() < sound.length) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.update();
    }
}

// Each frame is read into two floats, so the recording must be stereo, as the settings ask. A file
// without frames gives peaks of 0, which fail the caller's check.
std::array<float, 2> peaksOf(const fs::path& file) {
    SndfileHandle recording(file.string());
    std::array<float, 2> peaks{};
    for (std::array<float, 2> frame{}; recording.readf(frame.data(), 1) == 1;) {
        peaks = {std::max(peaks[0], frame[0]), std::max(peaks[1], frame[1])};
    }
    return peaks;
}

TEST(DesktopAudio, MonoIsAsLoudAsStereoOnBothSpeakers) {
    const TemporaryFolder folder;
    const fs::path settings = folder.path() / "alsoft.conf";
    const fs::path source = folder.path() / "source.wav";
    const fs::path speakers = folder.path() / "speakers.wav";
    std::ofstream(settings) << "[general]\nchannels=stereo\nfrequency=" << RATE
                            << "\n[wave]\nfile=" << speakers.string() << '\n';
    ::setenv("ALSOFT_CONF", settings.c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);

    for (const int channels : {1, 2}) {
        writeSteadyLevel(source, channels);
        playToTheEnd(Sound(source));
        // Panning mono at equal power would give about 0.177 on each speaker, well outside the
        // tolerance. The next round records to the same file, so the peaks are read first.
        for (const float peak : peaksOf(speakers)) EXPECT_NEAR(peak, LEVEL, 0.01) << channels << " channels";
    }
    ::unsetenv("ALSOFT_CONF");
    ::unsetenv("ALSOFT_DRIVERS");
}

}  // namespace
}  // namespace gh
