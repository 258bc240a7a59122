/*
 * Checks the two screen-space decisions behind the indicators: whether a point is on screen, and
 * where on an edge rectangle it belongs. Both tests run tables of screen points whose z is the
 * depth, positive in front of the camera and negative behind it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "src/gameplay/indicators/ScreenProjection.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

using brenloch::ScreenProjection;
using brenloch::test::ExpectNear;
using engine::Vector3;

namespace {

TEST(ScreenProjectionTest, ClampsToTheEdgeRectangleAlongTheLineFromTheCentre) {
    const Vector3 centre{960, 540, 0};
    const Vector3 half{864, 486, 0};
    struct Case {
        const char* what;
        Vector3 point;
        Vector3 expected;
        float angle;
    };
    const float pi = 3.14159265f;
    // A point moves along its line from the centre to the first edge met. For (1460, 1040) the
    // offset is (500, 500); the height limit 486 comes before the width limit 864, so the offset
    // becomes (486, 486), still at 45 degrees.
    for (const Case& clamp : std::vector<Case>{
             {"right", {3000, 540, 5}, {960 + 864, 540, 0}, 0.0f},
             {"45 degrees up right", {1460, 1040, 5}, {960 + 486, 540 + 486, 0}, pi / 4},
             {"straight up", {960, 5000, 5}, {960, 540 + 486, 0}, pi / 2},
             {"straight down", {960, -5000, 5}, {960, 540 - 486, 0}, -pi / 2},
             {"left", {-3000, 540, 5}, {960 - 864, 540, 0}, pi},
             {"behind the camera, left: mirrored to the right", {-3000, 540, -5}, {960 + 864, 540, 0}, 0.0f},
         }) {
        Vector3 point = clamp.point;
        // Far from every expected angle, so an angle left unwritten fails the check.
        float angle = 99.0f;
        ScreenProjection::ClampToScreenEdge(point, angle, centre, half);
        SCOPED_TRACE(clamp.what);
        ExpectNear(point, clamp.expected, 0.05f);
        EXPECT_NEAR(angle, clamp.angle, 1e-4f);
    }
}

TEST(ScreenProjectionTest, OnScreenIsStrictlyInsideAndInFront) {
    // IsOnScreen takes no screen size as an argument, so the world is kept alive during the loop.
    brenloch::test::EngineWorld world;
    struct Case {
        Vector3 point;
        bool onScreen;
    };
    // Points exactly on a border count as outside, and so does zero depth. Each border is tried
    // with the other coordinate centred.
    for (const Case& test : std::vector<Case>{{{960, 540, 1}, true},
                                              {{0, 540, 1}, false},
                                              {{1920, 540, 1}, false},
                                              {{960, 0, 1}, false},
                                              {{960, 1080, 1}, false},
                                              {{1919.5f, 1079.5f, 0.1f}, true},
                                              {{960, 540, 0}, false},
                                              {{960, 540, -1}, false}})
        EXPECT_EQ(ScreenProjection::IsOnScreen(test.point), test.onScreen)
            << test.point.x << " " << test.point.y << " " << test.point.z;
}

}  // namespace
