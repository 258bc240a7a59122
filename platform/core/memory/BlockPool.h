#pragma once

#include <cstddef>

namespace engine {

// Memory blocks in sizes of whole granules, kept on a free list of their size once released, for what
// the game makes and drops every few frames (coroutine frames and running states, tweens): once a size
// has been used, a block of it costs no allocation. Blocks above the largest size come from operator new
// as they stand. The lists live as long as the program and are shared by every thread. Under
// AddressSanitizer a kept block is poisoned (all but its link to the next) until it is handed out
// again, so a use after release is still reported.
class BlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestPooled = 2048;

    static void* Allocate(std::size_t size);
    // `size` is the size the block was allocated with.
    static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace engine
