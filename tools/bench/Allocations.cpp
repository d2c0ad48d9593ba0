// The global allocation functions, replaced to count their calls. They stand apart from the benchmarks, which would
// otherwise be checked against this malloc and taken to leak what they hand to the benchmark library.

#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t made = 0;

}  // namespace

std::size_t gh::play::allocations() {
    return made;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++made;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
