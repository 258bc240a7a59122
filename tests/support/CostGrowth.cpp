#include "tests/support/CostGrowth.h"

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

}  // namespace

CostGrowth CostGrowth::Measure(const Prepare& prepare, std::size_t size) {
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
