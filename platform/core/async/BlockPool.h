#pragma once

#include <cstddef>

namespace engine {

// Memory blocks in sizes of whole granules, kept on a free list of their size once released, for what the
// coroutines make and drop every few frames (their frames and running states): once a size has been used,
// a block of it costs no allocation. Blocks above the largest size come from operator new as they stand.
// The lists live as long as the program and are shared by every thread.
class BlockPool {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kLargestPooled = 2048;

    static void* Allocate(std::size_t size);
    // `size` is the size the block was allocated with.
    static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace engine
