#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "tests/support/CostGrowth.h"

namespace brenloch::test {

// One row of a table of readers of outside input whose cost must grow linearly with the input's size.
struct ScaleCase {
    const char* name;
    // What the input is, at the size measured first.
    const char* input;
    std::size_t size;
    CostGrowth::Prepare prepare;
};

inline void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.input;
}

inline std::string ScaleCaseName(const testing::TestParamInfo<ScaleCase>& info) {
    return info.param.name;
}

inline void ExpectLinearCost(const ScaleCase& c) {
    const CostGrowth growth = CostGrowth::Measure(c.prepare, c.size);
    EXPECT_LT(growth.ratio(), CostGrowth::kLimit) << c.input << ": " << growth;
}

}  // namespace brenloch::test
