/*
 * Checks Catmull-Rom paths and the tweens that move a transform along them. The first tests build
 * a path directly and look at its samples and at lookups by distance. The others start a tween on
 * an object and step the world in frames of 0.1 s, then compare positions. Constant speed along a
 * path depends on the lookup by distance that the first group checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TransformTweens.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

using brenloch::test::ExpectNear;
using engine::CatmullRomPath;
using engine::Ease;
using engine::GameObject;
using engine::TransformTweens;
using engine::Vector3;

namespace {

// Four points make three segments, so a resolution of 4 gives 13 samples, and point i is sample i
// times 4. The extra sample is the end point.
TEST(CatmullRomPathTest, PassesThroughEveryPointWithResolutionSamplesPerSegment) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 1, 0}, {4, 0, 3}, {6, 2, 3}};
    for (int resolution : {1, 4, 10}) {
        const CatmullRomPath path(points, resolution);
        ASSERT_EQ(path.samples().size(), static_cast<std::size_t>(3 * resolution + 1)) << resolution;
        for (std::size_t i = 0; i < points.size(); ++i)
            ExpectNear(path.samples()[i * static_cast<std::size_t>(resolution)], points[i]);
    }
}

TEST(CatmullRomPathTest, CurvesInAllThreeAxesBetweenThePoints) {
    const CatmullRomPath path({{0, 0, 0}, {2, 2, 2}, {4, 0, 4}}, 8);
    // The straight route has two legs of sqrt(12), about 6.93 in all, so a longer path shows that
    // it bends.
    EXPECT_GT(path.length(), 2.0f * std::sqrt(12.0f));
    // With 8 samples per segment, sample 4 is halfway along the first. An axis left out of the
    // curve would stay at 0 there.
    const Vector3 middle = path.samples()[4];
    EXPECT_GT(middle.x, 0.5f);
    EXPECT_GT(middle.y, 0.5f);
    EXPECT_GT(middle.z, 0.5f);
}

TEST(CatmullRomPathTest, WalksByDistanceAndClampsToTheEnds) {
    // A resolution of 1 keeps the segments straight, with lengths 1 and 9. Half of the total is
    // then x = 5, whereas an even share per segment would give the middle point, x = 1.
    const CatmullRomPath straight({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 1);
    ExpectNear(straight.PointAt(5.5f), {5.5f, 0, 0});
    ExpectNear(straight.PointAtFraction(0.5f), {5, 0, 0});
    ExpectNear(straight.PointAt(-1), {0, 0, 0});
    ExpectNear(straight.PointAt(30), {10, 0, 0});
    // An empty path gives the origin, and a single point gives that point at any distance.
    ExpectNear(CatmullRomPath({}, 4).PointAt(1), {0, 0, 0});
    ExpectNear(CatmullRomPath({{3, 3, 3}}, 4).PointAt(1), {3, 3, 3});
}

// Frames of 0.1 s.
class PathTweenTest : public testing::Test {
protected:
    PathTweenTest() : world_(0.1), mover_(GameObject::Create("PathMover")) {}

    // Members are built in the order of declaration, so the world exists before the object is
    // created and outlasts the reference to it.
    brenloch::test::EngineWorld world_;
    engine::Ref<GameObject> mover_;
};

TEST_F(PathTweenTest, StartsFromTheCurrentPositionAndEndsAtTheLastWaypoint) {
    mover_->transform().SetPosition({0, 0, 0});
    TransformTweens::Path(mover_->transform(), {{4, 0, 0}, {4, 0, 4}, {4, 3, 4}}, 1.0f, 6);
    // One second is ten frames; the eleventh leaves room for rounding in the summed time.
    world_.Step(11);
    ExpectNear(mover_->transform().position(), {4, 3, 4});
}

TEST_F(PathTweenTest, KeepsAConstantSpeedUnderALinearEase) {
    // The long segment comes first: moving by time per segment would halve the speed on it.
    mover_->transform().SetPosition({0, 0, 0});
    // The path is 10 long and lasts 10 frames, so each should move 1. Straight segments make the
    // distance between two frames equal to the distance along the path.
    TransformTweens::Path(mover_->transform(), {{9, 0, 0}, {10, 0, 0}}, 1.0f, 1).SetEase(Ease::Linear);
    std::vector<float> steps;
    Vector3 last = mover_->transform().position();
    for (int frame = 0; frame < 10; ++frame) {
        world_.Step();
        steps.push_back(Vector3::Distance(last, mover_->transform().position()));
        last = mover_->transform().position();
    }
    for (float step : steps)
        EXPECT_NEAR(step, 1.0f, 0.02f);
}

TEST_F(PathTweenTest, ReadsTheStartWhenTheDelayEndsAndMovesLocallyUnderAParent) {
    auto parent = GameObject::Create("PathParent");
    parent->transform().SetPosition({100, 0, 0});
    mover_->transform().SetParent(&parent->transform());
    mover_->transform().SetLocalPosition({0, 0, 0});
    TransformTweens::LocalPath(mover_->transform(), {{0, 0, 2}}, 0.5f, 4)
        .SetDelay(0.2f)
        .SetEase(Ease::Linear);
    world_.Step();
    // Moved after 0.1 s of the 0.2 s delay. A start read when the tween was created would pull the
    // object back to z 0.
    mover_->transform().SetLocalPosition({0, 0, 1});
    // Begins at the new start, so any frame that falls below z 1 lowers it.
    float nearest = 1.0f;
    for (int frame = 0; frame < 10; ++frame) {
        world_.Step();
        nearest = std::min(nearest, mover_->transform().localPosition().z);
    }
    EXPECT_GE(nearest, 1.0f - 1e-4f);
    ExpectNear(mover_->transform().localPosition(), {0, 0, 2});
    // The parent's offset of 100 shows in the world position only, which proves that the waypoints
    // were taken as local.
    ExpectNear(mover_->transform().position(), {100, 0, 2});
}

}  // namespace
