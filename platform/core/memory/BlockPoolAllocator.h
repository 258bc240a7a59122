#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "platform/core/memory/BlockPool.h"

namespace engine {

// A standard allocator that takes its memory from the BlockPool: for containers and shared objects
// that are made and dropped often.
template <class T>
class BlockPoolAllocator {
public:
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the pool's blocks have new's alignment");
    using value_type = T;

    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Release(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockPoolAllocator<U>&) const noexcept {
        return true;
    }
};

// A shared object made in the pool's storage together with its control block.
template <class T, class... Arguments>
std::shared_ptr<T> MakePooledShared(Arguments&&... arguments) {
    return std::allocate_shared<T>(BlockPoolAllocator<T>{}, std::forward<Arguments>(arguments)...);
}

}  // namespace engine
