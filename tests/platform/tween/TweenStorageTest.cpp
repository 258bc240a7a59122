/*
 * Checks that a released block is reused for a request of the same size, is not handed out for a
 * different size, and that zero-byte and large requests also yield a block.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/tween/TweenStorage.h"

using engine::TweenStorage;

namespace {

TEST(TweenStorageTest, ABlockGivenBackIsHandedOutAgainForTheSameSize) {
    void* first = TweenStorage::Allocate(160);
    TweenStorage::Release(first, 160);
    void* second = TweenStorage::Allocate(160);
    // The second request follows the release directly, so getting the same address shows reuse
    // rather than a new allocation.
    EXPECT_EQ(second, first);
    TweenStorage::Release(second, 160);
}

TEST(TweenStorageTest, BlocksOfOtherSizesAreNotShared) {
    void* small = TweenStorage::Allocate(48);
    TweenStorage::Release(small, 48);
    void* larger = TweenStorage::Allocate(96);
    EXPECT_NE(larger, small);
    // The whole of the larger block is usable.
    std::memset(larger, 0xAB, 96);
    TweenStorage::Release(larger, 96);
}

TEST(TweenStorageTest, BlocksTooLargeToKeepAndEmptyRequestsStillWork) {
    // A request for 0 bytes must still return a non-null block that can be released.
    for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{1024}, std::size_t{4096}}) {
        void* block = TweenStorage::Allocate(bytes);
        ASSERT_NE(block, nullptr) << bytes;
        std::memset(block, 0, bytes);
        TweenStorage::Release(block, bytes);
    }
}

}  // namespace
