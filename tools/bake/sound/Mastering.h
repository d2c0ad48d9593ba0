#pragma once

#include <filesystem>

#include "Clip.h"
#include "Score.h"

namespace bake::sound {

/// Cuts or folds a raw performance to its length and brings it to the loudness that its score asks for.
Clip master(Clip take, const Score& score);

/// Writes Ogg Vorbis that peaks under -1 dBFS when decoded, turning the clip down if the codec overshoots.
/// The kind goes into the genre tag, which tells the tests whether the sound has to loop.
void encode(Clip clip, Kind kind, const std::filesystem::path& file);

}  // namespace bake::sound
