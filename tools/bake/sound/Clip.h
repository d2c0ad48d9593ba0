/*
 * Defines the clip that the reading, mastering and writing steps hand to one another.
 */
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace bake::sound {

/// Sound in memory: interleaved samples, full scale at 1.
struct Clip {
    int rate = 0;
    std::size_t channels = 0;
    std::vector<float> samples;

    // Six stereo samples make three frames. The channel count must be set first, because it is the
    // divisor.
    std::size_t frames() const { return samples.size() / channels; }
    std::size_t framesIn(double seconds) const;
    float peak() const;
    void amplify(double factor);
};

Clip readClip(const std::filesystem::path& file);
void writeVorbis(const Clip& clip, const char* genre, const std::filesystem::path& file);

}  // namespace bake::sound
