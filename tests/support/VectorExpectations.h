#pragma once

#include <gtest/gtest.h>

#include "platform/core/math/Vector3.h"

namespace brenloch::test {

// Each component of actual within tolerance of expected's.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace brenloch::test
