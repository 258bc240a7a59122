#pragma once

#include <cstddef>
#include <functional>
#include <ostream>

namespace brenloch::test {

// How the cost of reading an input grows with its size: the processor time the test's thread spends on
// the read at a size and at sixteen times that size. The least of a few runs at each size is taken, so
// that other programs on the machine, which only ever add to it, do not decide the figure; and the two
// sizes lie four doublings apart, so that a linear read (16 times the cost) and a quadratic one (256
// times) stand far to either side of the limit of 2.5 times a doubling.
struct CostGrowth {
    // Makes an input of `size` ready and gives back what reads it; only the read is counted.
    using Prepare = std::function<std::function<void()>(std::size_t size)>;

    static constexpr std::size_t kFactor = 16;
    // 2.5 to the fourth: at most 2.5 times the cost for each doubling of the size.
    static constexpr double kLimit = 39.0;

    static CostGrowth Measure(const Prepare& prepare, std::size_t size);

    double ratio() const { return largeSeconds / smallSeconds; }

    double smallSeconds = 0.0;
    double largeSeconds = 0.0;
};

std::ostream& operator<<(std::ostream& out, const CostGrowth& growth);

}  // namespace brenloch::test
