#pragma once

#include <cstddef>

namespace gh::play {

/// How often the program has called `operator new` so far.
std::size_t allocations();

}  // namespace gh::play
