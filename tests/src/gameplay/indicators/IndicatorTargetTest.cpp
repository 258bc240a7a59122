/*
 * Checks how an IndicatorTarget picks its guide point, turns its area name into a mask, snaps to
 * the navigation mesh and thins paths. IndicatorScene supplies the world and camera, and the
 * fixture adds a floor and a wall that blocks the straight route along z = 0. Tests that need a
 * route put a player body at the origin, add a target and step the world before reading the guide
 * point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/camera/Camera.h"
#include "src/player/body/PlayerBody.h"
#include "tests/src/gameplay/indicators/IndicatorScene.h"
#include "tests/support/NavGround.h"
#include "tests/support/VectorExpectations.h"

using brenloch::IndicatorTarget;
using brenloch::PlayerBody;
using brenloch::test::ExpectNear;
using brenloch::test::IndicatorScene;
using brenloch::test::NavGround;
using engine::Vector3;

namespace {

// A corridor 70 m long along x; a wall at x = 30 leaves a gap at its +z side only.
class IndicatorTargetTest : public testing::Test {
protected:
    IndicatorTargetTest() {
        // The floor spans x from -5 to 65 and z from -5 to 5. The wall covers z from -5 to 2, so z
        // from 2 to 5 stays open.
        NavGround::Floor("Corridor", 30, 0, 70, 10);
        NavGround::Box("CorridorWall", {30, 1.5f, -1.5f}, {1, 3, 7});
    }

    void AddPlayer(const Vector3& position) {
        auto player = engine::GameObject::Create("Player");
        player->transform().SetPosition(position);
        const auto body = player->AddComponent<PlayerBody>();
        body->playerCamera = engine::Camera::main();
        PlayerBody::SetInstance(body);
    }

    IndicatorScene scene_;
};

TEST_F(IndicatorTargetTest, GuidePointFollowsThePathFromThePlayer) {
    AddPlayer({0, 0, 0});
    engine::NavMeshPath path;
    // The expected corner is taken from the mesh itself, so the test does not depend on how far a
    // path keeps from the wall. Three corners are the least that allow a start, a bend and an end.
    ASSERT_TRUE(engine::NavMesh::CalculatePath({0, 0, 0}, {60, 0, 0}, engine::NavMesh::AllAreas, path));
    ASSERT_GE(path.corners().size(), 3u);
    const Vector3 wallCorner = path.corners()[1];
    struct Case {
        const char* what;
        Vector3 target;
        const char* fields;
        Vector3 guide;
    };
    // The wall corner lies near x = 30, past the 20 m limit, so it guides the way to x = 60. For
    // the target at x = 15 no corner is that far away.
    for (const Case& test : std::vector<Case>{
             {"first corner beyond 20 m, raised 3 m", {60, 0, 0}, "", wallCorner + Vector3(0, 3, 0)},
             {"every corner within 20 m: the target", {15, 0, 0}, "", {15, 0, 0}},
             {"no path in the target's area: the target", {60, 0, 0}, R"("areaName": "Jump")", {60, 0, 0}},
             {"unknown area paths over every area",
              {60, 0, 0},
              R"("areaName": "Lava")",
              wallCorner + Vector3(0, 3, 0)},
         }) {
        SCOPED_TRACE(test.what);
        auto target = scene_.Target(test.what, test.target, test.fields);
        scene_.world().StepSeconds(2.0);
        ExpectNear(target->guidePoint(), test.guide, 0.05f);
        target->gameObject().SetActive(false);
    }
}

TEST_F(IndicatorTargetTest, AnUnknownAreaIsLoggedOnceAndMasksAllAreas) {
    AddPlayer({0, 0, 0});
    auto target = scene_.Target("Lost", {60, 0, 0}, R"("areaName": "Lava")");
    scene_.world().StepSeconds(1.0);
    EXPECT_EQ(target->areaMask(), engine::NavMesh::AllAreas);
    EXPECT_EQ(scene_.world().log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(scene_.world().log().Contains(engine::LogLevel::Error, "Lava"));
    auto walkable = scene_.Target("Found", {60, 0, 0});
    scene_.world().Step();
    EXPECT_EQ(walkable->areaMask(), 1 << 0);
}

TEST_F(IndicatorTargetTest, WithoutAPlayerTheGuidePointKeepsItsLastPlace) {
    // The player body is held statically, so this clears what another test may have set.
    PlayerBody::SetInstance({});
    auto target = scene_.Target("Alone", {60, 0, 0});
    target->SetGuidePoint({5, 5, 5});
    // The point is expected back at the origin, neither left at (5, 5, 5) nor drawn to the target
    // at x = 60.
    scene_.world().StepSeconds(1.0);
    ExpectNear(target->guidePoint(), {0, 0, 0}, 0.05f);
}

TEST_F(IndicatorTargetTest, SnapsToTheMeshWithinTwentyUnits) {
    auto target = scene_.Target("Snapper", {0, 0, 0});
    scene_.world().Step();
    // A point 5 above the floor is within reach and drops to y = 0; one 50 above is not and comes
    // back unchanged.
    ExpectNear(target->SnapToNavMesh({10, 5, 0}), {10, 0, 0}, 0.2f);
    ExpectNear(target->SnapToNavMesh({10, 50, 0}), {10, 50, 0});
    EXPECT_FLOAT_EQ(target->GetDistance({3, 4, 0}), 5.0f);
}

TEST_F(IndicatorTargetTest, PathUtilitiesCutCornersWithAClearLineAndThinClosePoints) {
    // The line at z = 4 passes through the gap, while the one at z = 0 runs into the wall.
    EXPECT_TRUE(IndicatorTarget::HasClearLine({0, 0, 4}, {60, 0, 4}));
    EXPECT_FALSE(IndicatorTarget::HasClearLine({0, 0, 0}, {60, 0, 0}));
    const std::vector<Vector3> corners{{0, 0, 0}, {10, 0, 0}, {20, 0, 3}, {29, 0, 4}, {31, 0, 4}, {60, 0, 0}};
    const std::vector<Vector3> simplified = IndicatorTarget::SimplifyPath(corners);
    // The two ends alone would not do: the line between them at z = 0 hits the wall, so a point in
    // the middle must stay.
    ASSERT_GE(simplified.size(), 3u);
    ExpectNear(simplified.front(), corners.front());
    ExpectNear(simplified.back(), corners.back());
    EXPECT_LT(simplified.size(), corners.size());
    EXPECT_TRUE(IndicatorTarget::SimplifyPath({}).empty());

    struct Case {
        float spacing;
        std::vector<Vector3> kept;
    };
    const std::vector<Vector3> points{{0, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    // Spacing 1 drops x = 0.5 and x = 2, each only 0.5 past the point kept before it. Spacing 10
    // keeps just the first point, so the last one is not kept for being last.
    for (const Case& test : std::vector<Case>{
             {1.0f, {{0, 0, 0}, {1.5f, 0, 0}, {4, 0, 0}}}, {0.1f, points}, {10.0f, {{0, 0, 0}}}}) {
        const std::vector<Vector3> kept = IndicatorTarget::ResamplePath(points, test.spacing);
        ASSERT_EQ(kept.size(), test.kept.size()) << test.spacing;
        for (std::size_t i = 0; i < kept.size(); ++i)
            ExpectNear(kept[i], test.kept[i]);
    }
}

}  // namespace
