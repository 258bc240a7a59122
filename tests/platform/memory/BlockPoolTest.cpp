/*
 * Checks how the pool reuses, passes through and guards memory. Each test allocates a block, fills
 * or probes it, and releases it with the size it was asked for. Reuse is seen by comparing the
 * address of a released block with that of the next one handed out. The last test is built only
 * under AddressSanitizer.
 */
#include <gtest/gtest.h>

#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

#include "platform/core/memory/BlockPool.h"

namespace {

using engine::BlockPool;

TEST(BlockPoolTest, AReleasedBlockServesTheNextAllocationOfItsSizeOnly) {
    struct Case {
        std::size_t released;
        std::size_t asked;
        bool reused;
    };
    // In the second case one granule plus one byte rounds up to two granules, so the released
    // one-granule block is too small to serve it.
    const Case cases[] = {
        {2 * BlockPool::kGranule + 4, 3 * BlockPool::kGranule, true},  // both round up to three granules
        {BlockPool::kGranule, BlockPool::kGranule + 1, false},
        {BlockPool::kLargestPooled, BlockPool::kLargestPooled - BlockPool::kGranule / 2, true},
    };
    for (const Case& c : cases) {
        void* released = BlockPool::Allocate(c.released);
        // Filling every requested byte makes a block shorter than asked for show up as an overrun
        // under a sanitizer.
        std::memset(released, 0xab, c.released);
        BlockPool::Release(released, c.released);
        void* asked = BlockPool::Allocate(c.asked);
        std::memset(asked, 0xcd, c.asked);
        EXPECT_EQ(asked == released, c.reused) << c.released << " then " << c.asked;
        BlockPool::Release(asked, c.asked);
    }
}

TEST(BlockPoolTest, BlocksAboveTheLargestPooledSizeAreWholeAllocations) {
    const std::size_t size = BlockPool::kLargestPooled * 4;
    void* block = BlockPool::Allocate(size);
    std::memset(block, 0xef, size);
    BlockPool::Release(block, size);
    // Releasing null and a zero-sized block has no result to compare: the test passes by getting
    // through both.
    BlockPool::Release(nullptr, size);
    BlockPool::Release(BlockPool::Allocate(0), 0);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// A tween or coroutine frame used after its release must still be reported by the sanitizer, though its
// block is kept for reuse.
TEST(BlockPoolTest, AKeptBlockIsPoisonedUntilHandedOutAgain) {
    const std::size_t size = 5 * BlockPool::kGranule;
    auto* block = static_cast<unsigned char*>(BlockPool::Allocate(size));
    BlockPool::Release(block, size);
    EXPECT_NE(__asan_region_is_poisoned(block, size), nullptr);
    // EXPECT_DEATH runs the write in a child process, so the abort does not end this test.
    EXPECT_DEATH(block[size - 1] = 1, "use-after-poison");
    auto* again = static_cast<unsigned char*>(BlockPool::Allocate(size));
    EXPECT_EQ(__asan_region_is_poisoned(again, size), nullptr);
    BlockPool::Release(again, size);
}
#endif
#endif

}  // namespace
