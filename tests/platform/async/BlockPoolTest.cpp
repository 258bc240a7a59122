/*
 * Tests the block pool through the addresses it hands out: a released block must serve the next
 * request that rounds up to the same size, and no larger one. Blocks are filled to their full
 * size, so one that is too small can show up under a memory checker.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/async/BlockPool.h"

namespace {

using engine::BlockPool;

TEST(BlockPoolTest, AReleasedBlockServesTheNextAllocationOfItsSizeOnly) {
    struct Case {
        std::size_t released;
        std::size_t asked;
        bool reused;
    };
    // The second pair is one byte past a granule and so needs a larger block. The third stays
    // within the last granule, so both sizes round up alike.
    const Case cases[] = {
        {100, 120, true},  // both round up to two granules
        {BlockPool::kGranule, BlockPool::kGranule + 1, false},
        {BlockPool::kLargestPooled, BlockPool::kLargestPooled - 40, true},
    };
    for (const Case& c : cases) {
        void* released = BlockPool::Allocate(c.released);
        std::memset(released, 0xab, c.released);
        BlockPool::Release(released, c.released);
        void* asked = BlockPool::Allocate(c.asked);
        std::memset(asked, 0xcd, c.asked);
        EXPECT_EQ(asked == released, c.reused) << c.released << " then " << c.asked;
        // Release takes the size that was asked for, which here differs from the size the block
        // was first allocated with.
        BlockPool::Release(asked, c.asked);
    }
}

TEST(BlockPoolTest, BlocksAboveTheLargestPooledSizeAreWholeAllocations) {
    const std::size_t size = BlockPool::kLargestPooled * 4;
    void* block = BlockPool::Allocate(size);
    std::memset(block, 0xef, size);
    BlockPool::Release(block, size);
    BlockPool::Release(nullptr, size);
}

}  // namespace
