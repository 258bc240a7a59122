// Replaces the global operator new and delete of a benchmark program with ones that count allocations and
// the live heap bytes. Include it in the one source file of a benchmark program that measures memory.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocationCount{0};
inline std::atomic<long long> liveHeapBytes{0};

// Kept out of line, so that the compiler pairs operator new with operator delete, not with malloc and free.
[[gnu::noinline]] inline void* CountedAllocation(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    ++allocationCount;
    liveHeapBytes += static_cast<long long>(malloc_usable_size(memory));
    return memory;
}

[[gnu::noinline]] inline void CountedRelease(void* memory) {
    if (memory == nullptr)
        return;
    liveHeapBytes -= static_cast<long long>(malloc_usable_size(memory));
    std::free(memory);
}

}  // namespace bench

void* operator new(std::size_t size) {
    return bench::CountedAllocation(size);
}
void* operator new[](std::size_t size) {
    return bench::CountedAllocation(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return bench::CountedAllocation(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept {
    bench::CountedRelease(memory);
}
void operator delete[](void* memory) noexcept {
    bench::CountedRelease(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    bench::CountedRelease(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    bench::CountedRelease(memory);
}
