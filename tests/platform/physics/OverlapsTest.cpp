/*
 * Checks which colliders the sphere and box overlap queries find and in what order, then the
 * bounds and closest points of single shapes. The query tests place colliders through PhysicsScene
 * and compare the names found, so a changed order fails as surely as a missing collider. Each test
 * gets its own scene through the fixture, and that scene has to exist before a collider is made.
 * The shape tests reuse the fixture and take their colliders and expected values from ShapeCase.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsScene.h"
#include "tests/support/VectorExpectations.h"

using brenloch::test::ExpectNear;
using brenloch::test::PhysicsScene;
using engine::Bounds;
using engine::Collider;
using engine::Physics;
using engine::Quaternion;
using engine::QueryTriggerInteraction;
using engine::Ref;
using engine::Vector3;

namespace {

// Every entry is dereferenced, so a buffer passed here must be filled to its end.
std::vector<std::string> Names(std::span<const Ref<Collider>> colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders)
        names.push_back(collider->name());
    return names;
}

class OverlapsTest : public testing::Test {
protected:
    PhysicsScene scene_;
};

// The query reaches 2.2 from the origin. Far's surface starts at 2.5 - 0.5 = 2.0 and is found,
// Outside's at 5 - 0.5 = 4.5 and is not. Near is closer than Far yet comes second, because it was
// created second.
TEST_F(OverlapsTest, ListsCollidersInCreationOrderNotByDistance) {
    PhysicsScene::Sphere("Far", {2.5f, 0, 0});
    PhysicsScene::Box("Near", {0.5f, 0, 0});
    PhysicsScene::Capsule("Middle", {0, 0, 1.8f});
    PhysicsScene::Sphere("Outside", {5, 0, 0});
    PhysicsScene::Sphere("Trigger", {0, 1, 0})->SetIsTrigger(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.2f)),
              (std::vector<std::string>{"Far", "Near", "Middle", "Trigger"}));
    EXPECT_EQ(
        Names(Physics::OverlapSphere({0, 0, 0}, 2.2f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"Far", "Near", "Middle"}));
}

// The mask 1 << 9 selects layer 9 alone. No step runs between the layer change and the second
// query, so a layer remembered from creation would fail here.
TEST_F(OverlapsTest, TestsTheLayerOfTheObjectAtQueryTime) {
    auto ball = PhysicsScene::Sphere("Ball", {0, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, 1 << 9).size(), 0u);
    ball->gameObject().SetLayer(9);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, 1 << 9)), (std::vector<std::string>{"Ball"}));
}

TEST_F(OverlapsTest, NonAllocKeepsWhatFitsInTheBuffer) {
    for (const char* name : {"A", "B", "C"})
        PhysicsScene::Sphere(name, {0, 0, 0});
    std::array<Ref<Collider>, 2> results;
    // Three balls overlap but the array holds two, so the count is what was written, 2, and not
    // what was found.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, results), 2);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, Vector3::one(), results), 2);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"A", "B"}));
}

// Twenty balls, every third a trigger, in a row; a query with room for 16 keeps the first 16 created.
TEST_F(OverlapsTest, SixteenEntriesHoldTheFirstCreatedTriggersIncludedInAStableOrder) {
    std::vector<std::string> created;
    for (int i = 0; i < 20; ++i) {
        created.push_back("Ball" + std::to_string(i));
        // Ball0 stands at x = 1.9 and Ball19 at x = 0, so creation order runs against x and a
        // result sorted by position would differ.
        auto ball = PhysicsScene::Sphere(created.back(), {static_cast<float>(19 - i) * 0.1f, 0, 0}, 0.2f);
        // Seven of the twenty are triggers, which leaves 13 solid balls. A query that skipped
        // triggers could not fill 16 entries.
        ball->SetIsTrigger(i % 3 == 0);
    }
    const std::vector<std::string> firstSixteen(created.begin(), created.begin() + 16);
    const Quaternion turned = Quaternion::Euler(0, 45, 30);
    // Asking again after a step shows that the order does not change from one frame to the next.
    for (int round = 0; round < 3; ++round) {
        std::array<Ref<Collider>, 16> spheres;
        // An assertion that ends the test, because Names would otherwise dereference entries that
        // were not filled.
        ASSERT_EQ(Physics::OverlapSphereNonAlloc({1, 0, 0}, 3, spheres, Physics::kAllLayers,
                                                 QueryTriggerInteraction::Collide),
                  16);
        EXPECT_EQ(Names(spheres), firstSixteen);
        std::array<Ref<Collider>, 16> boxes;
        // The ball centres lie at most 1 from the box's centre and its smallest half extent is 1,
        // so the box reaches all twenty however it is turned.
        ASSERT_EQ(Physics::OverlapBoxNonAlloc({1, 0, 0}, {2, 1, 1}, boxes, turned, Physics::kAllLayers,
                                              QueryTriggerInteraction::Collide),
                  16);
        EXPECT_EQ(Names(boxes), firstSixteen);
        scene_.Step();
    }
}

TEST_F(OverlapsTest, QueriesSeeATransformMovedThisFrameAndSyncTransformsIsSafeToCall) {
    auto ball = PhysicsScene::Sphere("Mover", {0, 0, 0}, 0.5f);
    scene_.Step();
    ball->transform().SetPosition({10, 0, 0});
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    // This move is not followed by SyncTransforms, so the query itself has to take up the new
    // position.
    ball->transform().SetPosition({20, 0, 0});
    EXPECT_EQ(Names(Physics::OverlapSphere({20, 0, 0}, 1)), (std::vector<std::string>{"Mover"}));
    // Repeated calls with nothing moved in between must leave the ball where it is.
    Physics::SyncTransforms();
    Physics::SyncTransforms();
    scene_.Step();
    EXPECT_EQ(Names(Physics::OverlapSphere({20, 0, 0}, 1)), (std::vector<std::string>{"Mover"}));
}

TEST_F(OverlapsTest, AnOrientedBoxCoversItsTurnedVolume) {
    PhysicsScene::Sphere("OnTheDiagonal", {3, 0, 3}, 0.2f);
    PhysicsScene::Sphere("OnTheAxis", {4, 0, 0}, 0.2f);
    std::array<Ref<Collider>, 4> results;
    // A thin bar along x. Unturned, it reaches z = 0.1, while OnTheDiagonal starts at z = 2.8.
    const Vector3 halfExtents(5, 0.5f, 0.1f);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, halfExtents, results), 1);
    EXPECT_EQ(results[0]->name(), "OnTheAxis");
    // Turned by -45 degrees about y, the bar points along x = z. OnTheDiagonal is 4.24 out, within
    // the half length of 5, and OnTheAxis is 2.83 to the side of it.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, halfExtents, results, Quaternion::Euler(0, -45, 0)), 1);
    EXPECT_EQ(results[0]->name(), "OnTheDiagonal");
}

struct ShapeCase {
    const char* name;
    // Called inside the test body, since the parameters are built before a fixture has made the
    // engine that the collider needs.
    std::function<Ref<Collider>()> make;
    // Half the size of the axis-aligned bounds in the world, after turning and scaling.
    Vector3 extents;
    // A point outside and the shape's point nearest to it, both relative to the centre.
    Vector3 outside;
    Vector3 nearest;
};

class ShapeGeometryTest : public OverlapsTest, public testing::WithParamInterface<ShapeCase> {};

// Three different values away from the origin, so a swapped axis or a forgotten offset shows.
const Vector3 kCenter(1, 2, 3);

TEST_P(ShapeGeometryTest, BoundsAreTightAndClosestPointsLieOnTheSurface) {
    const ShapeCase& c = GetParam();
    Ref<Collider> collider = c.make();
    const Bounds bounds = collider->bounds();
    ExpectNear(bounds.center, kCenter, 1e-4f);
    ExpectNear(bounds.extents, c.extents, 1e-4f);
    ExpectNear(collider->ClosestPoint(kCenter + c.outside), kCenter + c.nearest, 1e-4f);
    // Halfway from the centre to the surface is inside the shape, where the closest point is the
    // point itself.
    const Vector3 inside = kCenter + c.nearest * 0.5f;
    EXPECT_EQ(collider->ClosestPoint(inside), inside);
    // The point lies 2 above the top corner of the bounds, so the corner is nearest and the square
    // is 4.
    EXPECT_FLOAT_EQ(bounds.SqrDistance(kCenter + c.extents + Vector3(0, 2, 0)), 4.0f);
    // A disabled collider reports bounds of no size.
    collider->SetEnabled(false);
    EXPECT_EQ(collider->bounds().extents, Vector3());
}

Ref<Collider> Turned(Ref<Collider> collider, const Vector3& euler, const Vector3& scale) {
    collider->transform().SetRotation(Quaternion::Euler(euler));
    collider->transform().SetLocalScale(scale);
    return collider;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeGeometryTest,
    testing::Values(
        // Half size (1, 0.5, 0.5) scaled by (1, 2, 1), then turned a quarter about y.
        ShapeCase{"Box",
                  [] {
                      return Turned(PhysicsScene::Box("Box", kCenter, {2, 1, 1}), {0, 90, 0}, {1, 2, 1});
                  },
                  {0.5f, 1, 1},
                  {0, 0, 7},
                  {0, 0, 1}},
        // The largest scale axis scales the radius.
        ShapeCase{"Sphere",
                  [] {
                      return Turned(PhysicsScene::Sphere("Ball", kCenter, 0.5f), {30, 40, 50}, {1, 3, 2});
                  },
                  {1.5f, 1.5f, 1.5f},
                  {0, 10, 0},
                  {0, 1.5f, 0}},
        // Along x, 3 m long scaled to 6 m, turned upright.
        ShapeCase{"Capsule",
                  [] {
                      // Half the scaled length is 3, and the cross axes have scale 1, so the
                      // radius stays 0.5. The outside point at height 1 faces the straight part,
                      // which reaches 2.5, so its nearest point is straight across at x = 0.5.
                      auto capsule = PhysicsScene::Capsule("Pill", kCenter, 0.5f, 3.0f);
                      capsule->SetDirection(0);
                      return Turned(capsule, {0, 0, 90}, {2, 1, 1});
                  },
                  {0.5f, 3, 0.5f},
                  {2, 1, 0},
                  {0.5f, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
