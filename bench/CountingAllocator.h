// Replaces the global operator new and delete of a benchmark program with ones that count allocations and
// the live heap bytes. Include it in the one source file of a benchmark program that measures memory.
// To find where a measured stretch allocates, run the program with BENCH_TRACE_ALLOCATIONS set: each
// allocation made while the program traces (between TraceAllocations(true) and TraceAllocations(false))
// prints its call stack to the standard error, a line of dashes after each; pipe it through c++filt.
#pragma once

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocationCount{0};
inline std::atomic<long long> liveHeapBytes{0};
inline std::atomic<bool> tracingAllocations{false};

// Starts or stops printing the call stack of each allocation, when BENCH_TRACE_ALLOCATIONS is set.
inline void TraceAllocations(bool on) {
    tracingAllocations = on && std::getenv("BENCH_TRACE_ALLOCATIONS") != nullptr;
}

inline void PrintAllocationStack() {
    // The stack walk may itself allocate the first time; that allocation is not traced.
    thread_local bool printing = false;
    if (printing)
        return;
    printing = true;
    constexpr int kDepth = 24;
    void* frames[kDepth];
    backtrace_symbols_fd(frames, backtrace(frames, kDepth), STDERR_FILENO);
    static const char kSeparator[] = "----\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kSeparator, sizeof kSeparator - 1);
    printing = false;
}

// Kept out of line, so that the compiler pairs operator new with operator delete, not with malloc and free.
[[gnu::noinline]] inline void* CountedAllocation(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    ++allocationCount;
    if (tracingAllocations)
        PrintAllocationStack();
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
