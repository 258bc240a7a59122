#include "platform/core/memory/BlockPool.h"

#include <array>
#include <mutex>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define BRENLOCH_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRENLOCH_POOL_POISONS 1
#endif
#endif
#ifdef BRENLOCH_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

// The link to the next kept block stays readable: the leak checker follows no pointer kept in poisoned
// memory, so it would report every kept block behind the first.
void MarkKept([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef BRENLOCH_POOL_POISONS
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(void*), bytes - sizeof(void*));
#endif
}

void MarkHandedOut([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef BRENLOCH_POOL_POISONS
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#endif
}

struct FreeBlock {
    FreeBlock* next;
};

struct BlockPoolLists {
    std::mutex guard;
    // By size class: the list of blocks of (class + 1) granules.
    std::array<FreeBlock*, BlockPool::kLargestPooled / BlockPool::kGranule> free{};
};

BlockPoolLists& PoolLists() {
    // Never destroyed: blocks may be released by statics that go after the others.
    static BlockPoolLists* lists = new BlockPoolLists;
    return *lists;
}

// The number of granules of a pooled block of `size` bytes; 0 for a size the pool does not keep.
std::size_t PooledGranules(std::size_t size) {
    if (size == 0 || size > BlockPool::kLargestPooled)
        return 0;
    return (size + BlockPool::kGranule - 1) / BlockPool::kGranule;
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    const std::size_t granules = PooledGranules(size);
    if (granules == 0)
        return ::operator new(size);
    BlockPoolLists& lists = PoolLists();
    {
        const std::lock_guard lock(lists.guard);
        FreeBlock*& head = lists.free[granules - 1];
        if (head != nullptr) {
            MarkHandedOut(head, granules * kGranule);
            return std::exchange(head, head->next);
        }
    }
    return ::operator new(granules* kGranule);
}

void BlockPool::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr)
        return;
    const std::size_t granules = PooledGranules(size);
    if (granules == 0) {
        ::operator delete(block);
        return;
    }
    BlockPoolLists& lists = PoolLists();
    const std::lock_guard lock(lists.guard);
    FreeBlock*& head = lists.free[granules - 1];
    head = ::new (block) FreeBlock{head};
    MarkKept(block, granules * kGranule);
}

}  // namespace engine
