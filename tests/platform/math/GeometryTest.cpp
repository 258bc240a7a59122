/*
 * Checks matrix, plane, ray, rectangle, box and color arithmetic against small cases whose answers
 * can be worked out on paper. The tests build their own values and share no state, so their order
 * does not matter. Matrices act on column vectors with the translation in the last column, and
 * both projections look down negative z.
 */
#include <gtest/gtest.h>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Plane.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Rect.h"

using engine::Bounds;
using engine::Color;
using engine::Matrix4x4;
using engine::Plane;
using engine::Quaternion;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    // Forward (0, 0, 1) scales to (0, 0, 2), yaws to (2, 0, 0), then moves to (12, 0, 0).
    // MultiplyVector leaves out the last step, so it stops at (2, 0, 0).
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3::forward()), Vector3(12, 0, 0));
    EXPECT_EQ(m.MultiplyPoint(Vector3::forward()), Vector3(12, 0, 0));
    EXPECT_EQ(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0));
    EXPECT_EQ(m.GetPosition(), Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(m(0, 3), 10.0f);
    EXPECT_EQ(m.GetRow(3), engine::Vector4(0, 0, 0, 1));
}

TEST(Matrix4x4Test, InverseRoundTripsPoints) {
    const Matrix4x4 cases[] = {Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 45, 60), {1, 2, 0.5f}),
                               Matrix4x4::TRS({-5, 0, 8}, Quaternion::Euler(0, 270, 10), {3, 3, 3}),
                               Matrix4x4::identity()};
    for (const Matrix4x4& m : cases) {
        const Vector3 point{4, -2, 7};
        EXPECT_EQ(m.inverse().MultiplyPoint(m.MultiplyPoint(point)), point);
    }
}

TEST(Matrix4x4Test, SingularMatrixHasZeroInverseAndBadIndexThrows) {
    // Flattening y makes the determinant zero. Nothing is thrown for that; the zero matrix is the
    // sign that no inverse exists.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    Matrix4x4 m = Matrix4x4::identity();
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4Test, PerspectiveAndOrthoMapTheViewVolumeOntoTheUnitCube) {
    // fov 90: the frustum's half height equals the depth; near 1 and far 3 go to -1 and +1.
    const Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 3.0f);
    // With cot(45) = 1, the x scale is 1 / aspect = 0.5. The depth terms are -(3 + 1) / (3 - 1) =
    // -2 and -2 * 3 * 1 / (3 - 1) = -3.
    EXPECT_FLOAT_EQ(perspective(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(perspective(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(perspective(2, 2), -2.0f);
    EXPECT_FLOAT_EQ(perspective(2, 3), -3.0f);
    EXPECT_FLOAT_EQ(perspective(3, 2), -1.0f);
    EXPECT_FLOAT_EQ(perspective(3, 3), 0.0f);
    EXPECT_EQ(perspective.MultiplyPoint({2, 1, -1}), Vector3(1, 1, -1));
    // At z = -3 the depth comes to 6 - 3 = 3 and w to 3, so the divide by w gives 1. Without it x
    // would stay at -3.
    EXPECT_EQ(perspective.MultiplyPoint({-6, -3, -3}), Vector3(-1, -1, 1));

    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    EXPECT_EQ(ortho.MultiplyPoint({4, 2, -1}), Vector3(1, 1, -1));
    EXPECT_EQ(ortho.MultiplyPoint({-2, -1, -11}), Vector3(-0.5f, -0.5f, 1));
    EXPECT_EQ(ortho.GetRow(3), engine::Vector4(0, 0, 0, 1));
}

TEST(PlaneTest, RaycastFindsTheCrossingInFrontOnly) {
    const Plane ground(Vector3::up(), Vector3::zero());
    float enter = -1.0f;
    // The ray normalizes (0, -2, 0), so enter is the distance 5, not 2.5 steps of the given
    // vector.
    EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    // A miss still overwrites enter: -5 puts the plane behind the origin, and 0 below goes with a
    // parallel ray. The return value alone tells a hit from a miss.
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::up()), enter));
    EXPECT_FLOAT_EQ(enter, -5.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::forward()), enter));
    EXPECT_FLOAT_EQ(enter, 0.0f);
}

TEST(PlaneTest, DistanceSideAndClosestPoint) {
    // The normal is brought to unit length; with length 2 kept, the distance from y = 5 to the
    // plane y = 3 would read 4.
    const Plane plane(Vector3{0, 2, 0}, Vector3{0, 3, 0});
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({1, 5, 1}), 2.0f);
    EXPECT_TRUE(plane.GetSide({0, 4, 0}));
    EXPECT_FALSE(plane.GetSide({0, 1, 0}));
    EXPECT_EQ(plane.ClosestPointOnPlane({1, 5, 1}), Vector3(1, 3, 1));
}

TEST(RayTest, DirectionIsNormalized) {
    const Ray ray({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(ray.direction(), Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 0, 2));
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    const Rect rect(0, 0, 10, 5);
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {{{0, 0}, true}, {{5, 2}, true}, {{10, 2}, false}, {{5, 5}, false}, {{-0.1f, 2}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(rect.center(), Vector2(5, 2.5f));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
    // Sharing just the edge x = 10 is no overlap, in line with Contains leaving out the maximum
    // edges.
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({20, 20, 1, 1}));
}

TEST(BoundsTest, EncapsulateContainsAndIntersects) {
    Bounds bounds(Vector3::zero(), {2, 2, 2});
    EXPECT_TRUE(bounds.Contains({1, 1, 1}));
    EXPECT_FALSE(bounds.Contains({1.01f, 0, 0}));
    bounds.Encapsulate(Vector3{5, 0, 0});
    EXPECT_EQ(bounds.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(bounds.max(), Vector3(5, 1, 1));
    EXPECT_EQ(bounds.center, Vector3(2, 0, 0));
    // This box spans x from 5 to 7 and touches at x = 5, which counts as meeting here, unlike for
    // Rect.
    EXPECT_TRUE(bounds.Intersects(Bounds({6, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(bounds.Intersects(Bounds({8, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(bounds.ClosestPoint({10, 0, 0}), Vector3(5, 0, 0));
}

TEST(ColorTest, LerpIsClamped) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
}

}  // namespace
