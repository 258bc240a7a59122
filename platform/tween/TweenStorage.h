#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

// Keeps the storage of ended tweens for the next ones, so that a game starting tweens all the time
// (a mover each leg, a flash each hit) allocates nothing once it has run for a while. Blocks are kept
// by size, in steps of 16 bytes; larger requests go to the general heap. Safe to use from any thread.
class TweenStorage {
public:
    static void* Allocate(std::size_t bytes);
    static void Release(void* block, std::size_t bytes) noexcept;

    // A tween, sequence or delayed call made in kept storage.
    template <class Core, class... Arguments>
    static std::shared_ptr<Core> Make(Arguments&&... arguments);
};

// An allocator over TweenStorage, for std::allocate_shared of tweens.
template <class T>
struct TweenAllocator {
    using value_type = T;

    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(TweenStorage::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { TweenStorage::Release(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const TweenAllocator<U>&) const noexcept {
        return true;
    }
};

template <class Core, class... Arguments>
std::shared_ptr<Core> TweenStorage::Make(Arguments&&... arguments) {
    return std::allocate_shared<Core>(TweenAllocator<Core>{}, std::forward<Arguments>(arguments)...);
}

}  // namespace engine
