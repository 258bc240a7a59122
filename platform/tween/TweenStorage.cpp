/*
 * Recycles small blocks through free lists guarded by one mutex. Allocate first tries the list for
 * the requested size and goes to the heap when that list is empty; Release pushes the block back
 * instead of freeing it. Release needs the same byte count that Allocate was given, since that
 * count alone decides between the heap and a list, and which list.
 */
#include "platform/tween/TweenStorage.h"

#include <array>
#include <mutex>

namespace engine {

namespace {

constexpr std::size_t storageStep = 16;
constexpr std::size_t largestKeptBlock = 1024;

// A kept block holds the link to the next kept block of its size.
struct FreeBlock {
    FreeBlock* next;
};

class BlockLists {
public:
    void* Take(std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        FreeBlock*& head = lists_[ListIndex(bytes)];
        FreeBlock* block = head;
        if (block != nullptr) {
            head = block->next;
        }
        return block;
    }

    void Keep(void* storage, std::size_t bytes) noexcept {
        const std::lock_guard lock(mutex_);
        FreeBlock*& head = lists_[ListIndex(bytes)];
        // The link lives inside the released block itself, so keeping a block allocates nothing.
        head = ::new (storage) FreeBlock{head};
    }

    static bool Kept(std::size_t bytes) { return bytes <= largestKeptBlock; }
    static std::size_t Rounded(std::size_t bytes) {
        return (bytes + storageStep - 1) / storageStep * storageStep;
    }

private:
    // 1 to 16 bytes give 0 and 1024 gives 63, the last list; 0 would wrap round, so it has to be
    // sent to the heap before this.
    static std::size_t ListIndex(std::size_t bytes) { return (bytes - 1) / storageStep; }

    std::mutex mutex_;
    std::array<FreeBlock*, largestKeptBlock / storageStep> lists_{};
};

// Never destroyed: tweens held by other statics may end after this file's statics have gone.
BlockLists& Lists() {
    static BlockLists* lists = new BlockLists;
    return *lists;
}

}  // namespace

void* TweenStorage::Allocate(std::size_t bytes) {
    if (bytes == 0 || !BlockLists::Kept(bytes)) {
        return ::operator new(bytes);
    }
    if (void* kept = Lists().Take(bytes)) {
        return kept;
    }
    // A new block gets the full size of its list: one made for 40 bytes has 48, so it can later
    // serve any request from 33 to 48.
    return ::operator new(BlockLists::Rounded(bytes));
}

void TweenStorage::Release(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (bytes == 0 || !BlockLists::Kept(bytes)) {
        ::operator delete(block);
        return;
    }
    Lists().Keep(block, bytes);
}

}  // namespace engine
