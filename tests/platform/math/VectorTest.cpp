/*
 * Covers direction, projection, stepping and smoothing for vectors, mostly in three dimensions
 * with a few checks in two. Expected vectors are compared with the approximate ==, so tiny
 * rounding differences pass, while angles and spring results state their own tolerance. The
 * smoothing tests lean on the scalar SmoothDamp: on a single axis, the vector version must give
 * the same numbers. Degenerate input such as zero vectors must yield a defined value rather than
 * NaN.
 */
#include <gtest/gtest.h>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Vector3Test, SignedAngleIsPositiveClockwiseSeenFromAbove) {
    const struct {
        Vector3 from, to, axis;
        float expected;
    } cases[] = {{Vector3::forward(), Vector3::right(), Vector3::up(), 90},
                 {Vector3::forward(), Vector3::left(), Vector3::up(), -90},
                 {Vector3::forward(), Vector3::right(), Vector3::down(), -90},
                 {Vector3::right(), Vector3::up(), Vector3::forward(), 90},
                 {Vector3::forward(), Vector3{1, 0, 1}, Vector3::up(), 45},
                 {Vector3::forward(), Vector3::forward(), Vector3::up(), 0}};
    // The axis decides just the sign: forward to right is 90 about up but -90 about down.
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
    }
}

TEST(Vector3Test, AngleIsUnsignedAndZeroForZeroVectors) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3{0, 1, 1}), 45.0f, 1e-3f);
    // A zero vector has no direction, and dividing by its length would give NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    // Swapping the operands negates the result, so their order is part of what is checked.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

TEST(Vector3Test, ProjectOnPlaneRemovesTheNormalPart) {
    const struct {
        Vector3 vector, normal, expected;
    } cases[] = {{{1, 2, 3}, Vector3::up(), {1, 0, 3}},
                 {{1, 2, 3}, {0, 5, 0}, {1, 0, 3}},
                 {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}},
                 {{2, 0, 0}, {1, 1, 0}, {1, -1, 0}},
                 // A zero normal has no plane: the vector stays as it is.
                 {{1, 2, 3}, Vector3::zero(), {1, 2, 3}}};
    // The normal may have any nonzero length, as the dot product is divided by its square: for (2,
    // 0, 0) and (1, 1, 0) that is 2 / 2 = 1, leaving (2, 0, 0) - (1, 1, 0) = (1, -1, 0).
    for (const auto& c : cases) {
        EXPECT_EQ(Vector3::ProjectOnPlane(c.vector, c.normal), c.expected);
    }
    EXPECT_EQ(Vector3::Project({1, 2, 3}, {0, 2, 0}), Vector3(0, 2, 0));
}

TEST(Vector3Test, MoveTowardsDoesNotOvershoot) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), Vector3(10, 0, 0));
    // Already there: the distance is zero, so there is no direction to step in.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 3), Vector3(1, 1, 1));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1), Vector2(0, 1));
}

TEST(Vector3Test, SmoothDampMatchesTheScalarSpringPerAxis) {
    // Default construction has to give zeros here, to match the scalar spring that starts from 0.
    Vector3 velocity;
    Vector3 position;
    float scalarVelocity = 0.0f;
    float scalar = 0.0f;
    for (int frame = 0; frame < 5; ++frame) {
        position = Vector3::SmoothDamp(position, {0, 10, 0}, velocity, 0.3f, 0.02f);
        scalar = Mathf::SmoothDamp(scalar, 10.0f, scalarVelocity, 0.3f, Mathf::Infinity, 0.02f);
    }
    // The same value as the fifth step of the scalar spring table, so both versions are tied to
    // one set of numbers.
    EXPECT_NEAR(position.y, 1.4352888f, 1e-4f);
    EXPECT_NEAR(position.y, scalar, 1e-5f);
    EXPECT_NEAR(velocity.y, scalarVelocity, 1e-3f);
}

TEST(Vector3Test, SmoothDampStopsAtTheTargetInsteadOfPassingIt) {
    // At speed 80 a 0.02 step covers about 1.6 units with 0.1 left, so the spring would pass the
    // target unless stopped.
    Vector3 velocity{0, 0, 80};
    EXPECT_EQ(Vector3::SmoothDamp({0, 0, 9.9f}, {0, 0, 10}, velocity, 0.3f, 0.02f), Vector3(0, 0, 10));
    EXPECT_EQ(velocity, Vector3::zero());
}

TEST(Vector3Test, SmoothDampMaxSpeedClampsTheDistance) {
    Vector3 clampedVelocity;
    Vector3 freeVelocity;
    // With six arguments maxSpeed comes before the time step; with five, the last one is the time
    // step. The limit caps the pull at 5 * 0.3 = 1.5 units.
    const Vector3 clamped = Vector3::SmoothDamp({}, {10, 0, 0}, clampedVelocity, 0.3f, 5.0f, 0.02f);
    EXPECT_NEAR(clamped.x, 0.0119356f, 1e-5f);
    EXPECT_GT(Vector3::SmoothDamp({}, {10, 0, 0}, freeVelocity, 0.3f, 0.02f).x, clamped.x);
}

TEST(Vector3Test, NormalizedAndClampMagnitude) {
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    // Too short to give a reliable direction, so the result is zero and not (1, 0, 0).
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 1), Vector3(0, 0.6f, 0.8f));
    // A length of 0.5 is under the limit and must stay; clamping does not stretch short vectors.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0.3f, 0.4f}, 1), Vector3(0, 0.3f, 0.4f));
}

TEST(Vector3Test, EqualityIsApproximate) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
}

TEST(Vector3Test, SlerpTurnsDirectionAndBlendsLength) {
    // Direction and length blend separately: halfway between lengths 1 and 3 is 2, whereas a
    // straight blend would give (1.5, 0, 0.5).
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3, 0.5f),
              Vector3(1, 0, 1).normalized() * 2.0f);
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right(), 2.0f), Vector3::right());
    // Opposite vectors leave the turning plane open, so just the length is checked. A straight
    // blend would pass through zero.
    EXPECT_NEAR(Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f).magnitude(), 1.0f, 1e-5f);
}

TEST(Vector3Test, IndexOutOfRangeThrows) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_THROW(v[3], std::out_of_range);
}

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwise) {
    // With y pointing up, right to up is counterclockwise and counts as positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
}

}  // namespace
