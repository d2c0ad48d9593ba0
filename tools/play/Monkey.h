#pragma once

#include "play/Session.h"

namespace gh::play {

/// Plays on at random. An error, or two minutes with nothing to click, is thrown as a Failure with the moves before it.
void playAtRandom(Session& session, std::uint64_t seed, int clicks);

}  // namespace gh::play
