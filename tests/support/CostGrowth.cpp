#include "tests/support/CostGrowth.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <limits>

namespace brenloch::test {
namespace {

// Fewer runs of the large input, which costs the most time.
constexpr int kSmallRuns = 3;
constexpr int kLargeRuns = 2;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double LeastCost(const CostGrowth::Prepare& prepare, std::size_t size, int runs) {
    double least = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const std::function<void()> read = prepare(size);
        const double start = ThreadSeconds();
        read();
        least = std::min(least, ThreadSeconds() - start);
    }
    // A clock tick, so that a read too quick to see gives no zero to divide by.
    return std::max(least, 1e-6);
}

// Memory freed stays with the allocator rather than going back to the system, so that a run reuses the
// pages an earlier one touched. Otherwise the large input alone paid for fresh pages (a page fault each,
// counted as the thread's time) where the small one reused what earlier tests left, and on a busy machine
// that made a linear read look worse than 2.5 times a doubling.
void KeepFreedMemory() {
    static const bool kept = [] {
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        return true;
    }();
    (void)kept;
}

}  // namespace

CostGrowth CostGrowth::Measure(const Prepare& prepare, std::size_t size) {
    KeepFreedMemory();
    CostGrowth growth;
    growth.smallSeconds = LeastCost(prepare, size, kSmallRuns);
    growth.largeSeconds = LeastCost(prepare, size * kFactor, kLargeRuns);
    return growth;
}

std::ostream& operator<<(std::ostream& out, const CostGrowth& growth) {
    return out << growth.smallSeconds * 1e3 << " ms, then " << growth.largeSeconds * 1e3 << " ms at "
               << CostGrowth::kFactor << " times the size: " << growth.ratio() << " times";
}

}  // namespace brenloch::test
