/*
 * Measures and scales sound in memory, and moves it between files and a Clip through libsndfile.
 * The library is given counts in frames, while the sample vector is indexed by frame times
 * channels. File errors come out as exceptions that carry the library's own message.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>
#include <stdexcept>

namespace bake::sound {

// Rounds rather than truncates, so 0.02 seconds at 44100 is 882 frames even if the product lands a
// hair below. The time must not be negative, as the result is unsigned.
std::size_t Clip::framesIn(double seconds) const {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

float Clip::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Clip::amplify(double factor) {
    for (float& sample : samples) sample *= static_cast<float>(factor);
}

Clip readClip(const std::filesystem::path& file) {
    SndfileHandle in(file.string());
    if (in.error()) throw std::runtime_error("cannot read " + file.string() + ": " + in.strError());
    Clip clip{in.samplerate(), static_cast<std::size_t>(in.channels()), {}};
    clip.samples.resize(in.frames() * clip.channels);
    // Shrinks to the frames really read, so a short read leaves no false silence at the end.
    clip.samples.resize(in.readf(clip.samples.data(), in.frames()) * clip.channels);
    return clip;
}

void writeVorbis(const Clip& clip, const char* genre, const std::filesystem::path& file) {
    SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, static_cast<int>(clip.channels),
                      clip.rate);
    if (out.error()) throw std::runtime_error("cannot write " + file.string() + ": " + out.strError());
    out.setString(SF_STR_GENRE, genre);
    // The quality has to be set before the first samples are written.
    double quality = 0.6;
    out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder keeps a copy of each write on the stack, so a whole piece at once would overflow it.
    constexpr std::size_t block = 4096;
    // 10000 frames go out as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < clip.frames(); at += block) {
        const auto count = static_cast<sf_count_t>(std::min(block, clip.frames() - at));
        if (out.writef(&clip.samples[at * clip.channels], count) != count) {
            throw std::runtime_error("cannot write " + file.string() + ": " + out.strError());
        }
    }
}

}  // namespace bake::sound
