/*
 * Fixes the rotation conventions: a left-handed space with y up, Euler angles in degrees, and roll
 * applied before pitch before yaw. Parameterized suites run tables of Euler and look-direction
 * cases, and plain tests cover composition, inverses, interpolation and degenerate input. Two
 * kinds of comparison are used: ExpectNear looks at where a vector ends up, while == on
 * quaternions compares the stored values and tells a rotation from its negation. A change that
 * flips the sign of a result can therefore fail an equality check although points still turn the
 * same way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares by component, so a failure shows which axis is off. The reported line is in this
// helper, not in the calling test.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One row of the convention table: euler holds pitch in x, yaw in y and roll in z.
struct RotatedVectorCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class EulerConventionTest : public ::testing::TestWithParam<RotatedVectorCase> {};

TEST_P(EulerConventionTest, RotatesLeftHandedYUp) {
    const RotatedVectorCase& c = GetParam();
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    KnownRotations, EulerConventionTest,
    ::testing::Values(
        // Turning right about up takes forward to right.
        RotatedVectorCase{{0, 90, 0}, Vector3::forward(), Vector3::right()},
        RotatedVectorCase{{0, -90, 0}, Vector3::forward(), Vector3::left()},
        RotatedVectorCase{{0, 180, 0}, Vector3::forward(), Vector3::back()},
        // Pitching by +90 about right points forward down.
        RotatedVectorCase{{90, 0, 0}, Vector3::forward(), Vector3::down()},
        RotatedVectorCase{{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        // Rolling by +90 about forward lifts right to up.
        RotatedVectorCase{{0, 0, 90}, Vector3::right(), Vector3::up()},
        // Z first, then X, then Y: roll right to up, pitch up to forward, yaw forward to right.
        RotatedVectorCase{{90, 90, 90}, Vector3::right(), Vector3::right()},
        // Pitch forward down first, then yaw leaves down alone.
        RotatedVectorCase{{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Pitch, then yaw: up tilts to forward, then turns to right.
        RotatedVectorCase{{90, 90, 0}, Vector3::up(), Vector3::right()},
        RotatedVectorCase{{0, 90, 90}, Vector3::right(), Vector3::up()},
        // Roll up to left, then yaw left to forward.
        RotatedVectorCase{{0, 90, 90}, Vector3::up(), Vector3::forward()}));

TEST(QuaternionTest, EulerComposesZThenXThenY) {
    // A product applies its right factor first, so the z turn stands last. The reversed product
    // below must differ, which proves that the order is really being tested.
    const Quaternion composed = Quaternion::AngleAxis(30, Vector3::up()) *
                                Quaternion::AngleAxis(20, Vector3::right()) *
                                Quaternion::AngleAxis(10, Vector3::forward());
    EXPECT_EQ(Quaternion::Euler(20, 30, 10), composed);
    EXPECT_NE(Quaternion::Euler(20, 30, 10), Quaternion::AngleAxis(10, Vector3::forward()) *
                                                 Quaternion::AngleAxis(20, Vector3::right()) *
                                                 Quaternion::AngleAxis(30, Vector3::up()));
}

class EulerRoundTripTest : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTripTest, EulerAnglesGiveBackTheAnglesInZeroTo360) {
    const Vector3 angles = Quaternion::Euler(GetParam()).eulerAngles();
    // fmod keeps the sign of its first argument, so 360 is added beforehand: -30 becomes 330, and
    // 300 becomes 660 and then 300 again. This works for angles from -360 up.
    const Vector3 expected{std::fmod(GetParam().x + 360.0f, 360.0f), std::fmod(GetParam().y + 360.0f, 360.0f),
                           std::fmod(GetParam().z + 360.0f, 360.0f)};
    ExpectNear(angles, expected, 1e-2f);
}

// The pitches stay short of straight up or down (300 is -60). Beyond that, another triple can
// describe the same rotation, and the angles would not come back as they went in.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTripTest,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{45, 135, 300},
                                           Vector3{-30, -60, -10}, Vector3{0, 270, 0}, Vector3{80, 0, 170},
                                           Vector3{300, 10, 0}));

TEST(QuaternionTest, EulerAnglesAtStraightDownPutsTheTurnInY) {
    // At a pitch of 90, yaw and roll turn about the same line, so the split between them is a
    // convention: the whole 40 goes to y and z is 0.
    const Vector3 angles = Quaternion::Euler(90, 40, 0).eulerAngles();
    ExpectNear(angles, {90, 40, 0}, 1e-2f);
    EXPECT_EQ(Quaternion::Euler(angles), Quaternion::Euler(90, 40, 0));
}

// Neither direction has to be unit length: (0, -1, 1) appears below, and the test normalizes
// forward before comparing.
struct LookCase {
    Vector3 forward;
    Vector3 upwards;
    Vector3 expectedEuler;
};

class LookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotationTest, MatchesTheEulerRotation) {
    const LookCase& c = GetParam();
    const Quaternion look = Quaternion::LookRotation(c.forward, c.upwards);
    // This covers the roll set by upwards and the quaternion's sign; the direction check after it
    // cannot see either.
    EXPECT_EQ(look, Quaternion::Euler(c.expectedEuler));
    ExpectNear(look * Vector3::forward(), c.forward.normalized());
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LookRotationTest,
    ::testing::Values(LookCase{Vector3::forward(), Vector3::up(), {0, 0, 0}},
                      LookCase{Vector3::right(), Vector3::up(), {0, 90, 0}},
                      LookCase{Vector3::back(), Vector3::up(), {0, 180, 0}},
                      LookCase{Vector3{0, -1, 1}, Vector3::up(), {45, 0, 0}},
                      LookCase{Vector3{1, 0, 1}, Vector3::up(), {0, 45, 0}},
                      // Looking forward with up tilted to the left rolls left (positive z).
                      LookCase{Vector3::forward(), Vector3::left(), {0, 0, 90}}));

TEST(QuaternionTest, LookRotationEdgeCasesStayValid) {
    // A zero vector gives no direction to face, so the result is no turn at all rather than NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Up parallel to forward: still faces the asked direction.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    // Opposite directions are the hard rows: their cross product is zero and countless axes would
    // do. Thus the test looks at where the vector lands, not at which rotation was picked.
    const Vector3 cases[][2] = {{Vector3::forward(), Vector3::right()},
                                {Vector3{1, 2, 3}, Vector3{-3, 0.5f, 2}},
                                {Vector3::up(), Vector3::down()},
                                {Vector3::right(), Vector3::left()},
                                {Vector3::forward(), Vector3::forward()}};
    for (const auto& c : cases) {
        // A rotation keeps length, so both sides are normalized to let vectors of different
        // lengths be compared.
        ExpectNear(Quaternion::FromToRotation(c[0], c[1]) * c[0].normalized(), c[1].normalized());
    }
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(12, 250, -40);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
}

TEST(QuaternionTest, AngleAndRotateTowards) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
    // Taken as twice the acos of the dot product, the angle is very touchy near 1: a dot just 6e-8
    // too small would already read as about 0.04 degrees. This tolerance asks for practically
    // zero.
    EXPECT_NEAR(Quaternion::Angle(to, to), 0.0f, 1e-6f);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShorterArc) {
    // These are 20 degrees apart through 0, but their half angles of 5 and 175 give a negative dot
    // product, cos(170). Without flipping the sign of one end, the midpoint would be a yaw of 180.
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity());
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity());
    // Past the end it stays at b's rotation (on the shorter arc, as b's negation).
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f),
              Quaternion::Euler(0, 45, 0));
}

TEST(QuaternionTest, EqualityNeedsADotProductCloseToOneSoARotationDiffersFromItsNegation) {
    const Quaternion q = Quaternion::Euler(30, 60, 90);
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q == Quaternion(q.x, q.y, q.z, q.w + 1e-7f));
    // The dot product of q with its negation is -1, as far from 1 as it can be.
    EXPECT_FALSE(q == negated);
    EXPECT_TRUE(q != negated);
    // The two still turn points alike and are no angle apart.
    ExpectNear(negated * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
    // For a zero angle the sign of the dot product has to be ignored; taken as -1 it would give a
    // full turn.
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, 1e-3f);
}

TEST(QuaternionTest, AngleAxisWithZeroAxisIsIdentity) {
    // A zero axis cannot be normalized, so the 45 degrees are dropped.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

}  // namespace
