/*
 * Checks a Spline component through its length and the world position it gives for a fraction from
 * 0 to 1, for an open line, a closed square and too few points.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/spline/Spline.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::Spline;
using engine::Vector3;

namespace {

TEST(SplineTest, PassesThroughItsPointsAndMeasuresItsLength) {
    brenloch::test::EngineWorld world;
    auto spline = GameObject::Create("Spline")->AddComponent<Spline>();
    spline->transform().SetPosition({0, 1, 0});
    spline->SetPoints({{0, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(spline->length(), 4.0f, 1e-3f);
    // A quarter along the 4 long line is x = 1, and the transform's y of 1 is added to each
    // evaluated point.
    EXPECT_NEAR(spline->EvaluatePosition(0.25).x, 1.0f, 1e-3f);
    EXPECT_NEAR(spline->EvaluatePosition(1.0).y, 1.0f, 1e-4f);
}

TEST(SplineTest, AClosedSplineComesBackToItsFirstPoint) {
    brenloch::test::EngineWorld world;
    auto spline = GameObject::Create("Spline")->AddComponent<Spline>();
    spline->SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    const float open = spline->length();
    spline->SetClosed(true);
    // The side that closes the square adds about 10, and 9 leaves room for the curve's shape.
    EXPECT_GT(spline->length(), open + 9.0f);
    const Vector3 end = spline->EvaluatePosition(1.0);
    EXPECT_NEAR(end.x, 0.0f, 1e-3f);
    EXPECT_NEAR(end.z, 0.0f, 1e-3f);
}

TEST(SplineTest, TooFewPointsGiveNoLength) {
    brenloch::test::EngineWorld world;
    auto spline = GameObject::Create("Spline")->AddComponent<Spline>();
    spline->transform().SetPosition({1, 2, 3});
    EXPECT_EQ(spline->length(), 0.0f);
    // With no points the transform's own position comes back; with one, that point offset by it, 1
    // + 1 = 2.
    EXPECT_NEAR(spline->EvaluatePosition(0.5).z, 3.0f, 1e-5f);
    spline->SetPoints({{1, 0, 0}});
    EXPECT_EQ(spline->length(), 0.0f);
    EXPECT_NEAR(spline->EvaluatePosition(0.5).x, 2.0f, 1e-5f);
}

}  // namespace
