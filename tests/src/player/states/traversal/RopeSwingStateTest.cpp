/*
 * Tests how the rope state picks a swing point, pulls the player up to it, swings and lets go, and
 * how a swing point spins its visual. The fixture fixes the camera, the layers and the distances,
 * and its static builders place points and walls. The search tests build their scene after
 * settling, step once so the new objects take part, then call FindSwingPoint and read the
 * candidate. The swing tests let the candidate be found by running frames, hold Q to fly and hang,
 * and release it to stop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/renderers/LineRenderer.h"
#include "src/level/targets/SwingPoint.h"
#include "src/player/states/traversal/RopeSwingState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

using engine::Key;
using engine::Vector3;

// Layer numbers, not masks. The fixture shifts them into bits, so layer 10 becomes 1 << 10 = 1024.
constexpr int kRopePointLayer = 10;
constexpr int kRopeWallLayer = 9;

// The camera stands 10 m behind the player looking along +z; swing points are balls of radius 0.5.
class RopeSwingStateTest : public test::AbilityFixture {
protected:
    RopeSwingStateTest() {
        cameraObject->transform().SetPosition({0.0f, 1.0f, -10.0f});
        rope = AddState<RopeSwingState>(5);
        rope->swingLayers = 1 << kRopePointLayer;
        // Walls count for sight but not for the search, so a wall can block a point without ever
        // being a candidate itself.
        rope->sightLayers = (1 << kRopePointLayer) | (1 << kRopeWallLayer);
        rope->searchRadius = 20.0f;
        rope->hangDistance = 2.0f;
        rope->swingSpeed = 2.0f;
        rope->releaseVelocity = 4.0f;
        auto prefab = engine::GameObject::Create("Rope");
        rope->ropePrefab = prefab->AddComponent<engine::LineRenderer>();
        auto hand = engine::GameObject::Create("Hand");
        hand->transform().SetParent(&player->transform(), false);
        rope->handPoints = {engine::Ref<engine::Transform>(&hand->transform())};
    }

public:
    // Public and static because the case table and SwingPointTest call it from outside the
    // fixture. The visual is a child of its own, so it can spin without turning the attach point,
    // which is the point's own transform.
    static engine::Ref<SwingPoint> Point(const Vector3& position, bool trigger = false, float radius = 0.5f) {
        auto object = engine::GameObject::Create("Point");
        object->SetLayer(kRopePointLayer);
        object->transform().SetPosition(position);
        auto ball = object->AddComponent<engine::SphereCollider>();
        ball->SetRadius(radius);
        ball->SetIsTrigger(trigger);
        auto visual = engine::GameObject::Create("Visual");
        visual->transform().SetParent(&object->transform(), false);
        auto point = object->AddComponent<SwingPoint>();
        point->visual = engine::Ref<engine::Transform>(&visual->transform());
        point->attachPoint = engine::Ref<engine::Transform>(&object->transform());
        return point;
    }
    // A thin upright plate, 6 m wide and high and 0.2 m deep along z, the direction the camera
    // looks.
    static void Wall(const Vector3& position) {
        auto wall = engine::GameObject::Create("Wall");
        wall->SetLayer(kRopeWallLayer);
        wall->transform().SetPosition(position);
        wall->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 6.0f, 0.2f});
    }

protected:
    engine::Ref<test::Prioritised<RopeSwingState>> rope;
};

// One search setting. The scene is held as a function because the table is made before any test's
// engine world exists; the objects may only be created once the test runs.
struct SearchCase {
    const char* setting;
    // Builds the points; may change the search radius.
    std::function<std::vector<engine::Ref<SwingPoint>>(float& searchRadius)> build;
    int chosen;  // index into the built points, or -1
};

class FindSwingPointTest : public RopeSwingStateTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(FindSwingPointTest, ChoosesTheNearestReachablePointInViewAndInSight) {
    WakeAndSettle();
    const auto points = GetParam().build(rope->searchRadius);
    world.Step();
    rope->FindSwingPoint();
    // Compared by identity, so a case with several points also proves which of them was taken.
    const engine::Ref<SwingPoint> expected = GetParam().chosen < 0 ? nullptr : points[GetParam().chosen];
    EXPECT_EQ(rope->candidate(), expected) << GetParam().setting;
    // The setting is global and one case switches it off, so it is put back for the tests that
    // follow.
    engine::Physics::SetQueriesHitTriggers(true);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FindSwingPointTest,
    testing::Values(SearchCase{"in view",
                               [](float&) {
                                   return std::vector{RopeSwingStateTest::Point({0, 5, 6})};
                               },
                               0},
                    SearchCase{"behind a wall",
                               [](float&) {
                                   // The plate spans y from 0 to 6 at z = 3. The line from the
                                   // camera at (0, 1, -10) to the point crosses it at y = 4.25,
                                   // and the line from the player's feet at y = 2.5, so both are
                                   // blocked.
                                   RopeSwingStateTest::Wall({0, 3, 3});
                                   return std::vector{RopeSwingStateTest::Point({0, 5, 6})};
                               },
                               -1},
                    SearchCase{"out of view",
                               [](float&) {
                                   // About 14.9 m from the player, within the radius of 20, but 4
                                   // m behind the camera. Only the view can rule it out.
                                   return std::vector{RopeSwingStateTest::Point({0, 5, -14})};
                               },
                               -1},
                    SearchCase{"out of range",
                               [](float& searchRadius) {
                                   // The point is about 7.8 m away, so 3 m falls short even of the
                                   // ball's surface.
                                   searchRadius = 3.0f;
                                   return std::vector{RopeSwingStateTest::Point({0, 5, 6})};
                               },
                               -1},
                    SearchCase{"a tie goes to the first enabled",
                               [](float&) {
                                   // Both points are sqrt(4 + 25 + 36), about 8.06 m, away, so
                                   // distance cannot decide and the order of creation does.
                                   return std::vector{RopeSwingStateTest::Point({2, 5, 6}),
                                                      RopeSwingStateTest::Point({-2, 5, 6})};
                               },
                               0},
                    SearchCase{"the nearer of two",
                               [](float&) {
                                   // About 10.5 m against 8.06 m. The nearer one is built second,
                                   // so order alone would give the wrong answer.
                                   return std::vector{RopeSwingStateTest::Point({2, 5, 9}),
                                                      RopeSwingStateTest::Point({-2, 5, 6})};
                               },
                               1},
                    SearchCase{"radius 0 with the player inside the bounds",
                               [](float& searchRadius) {
                                   // The ball's centre is about 1.12 m from the player's origin,
                                   // less than its radius of 1.5, so the distance to its bounds is
                                   // zero and still within a radius of 0.
                                   searchRadius = 0.0f;
                                   return std::vector{RopeSwingStateTest::Point({0, 1, 0.5f}, false, 1.5f)};
                               },
                               0},
                    SearchCase{"radius 0 outside the bounds",
                               [](float& searchRadius) {
                                   searchRadius = 0.0f;
                                   return std::vector{RopeSwingStateTest::Point({0, 5, 6})};
                               },
                               -1},
                    SearchCase{"a trigger while queries skip triggers",
                               [](float&) {
                                   engine::Physics::SetQueriesHitTriggers(false);
                                   return std::vector{RopeSwingStateTest::Point({0, 5, 6}, true)};
                               },
                               -1},
                    SearchCase{"a trigger while queries see triggers",
                               [](float&) {
                                   return std::vector{RopeSwingStateTest::Point({0, 5, 6}, true)};
                               },
                               0},
                    SearchCase{"a point without a collider",
                               [](float&) {
                                   auto point = RopeSwingStateTest::Point({0, 5, 6});
                                   // The point stands where the first case finds one, so only the
                                   // cleared collider keeps it from being chosen.
                                   point->SetCollider(nullptr);
                                   return std::vector{point};
                               },
                               -1}),
    [](const testing::TestParamInfo<SearchCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(RopeSwingStateTest, APointHangingStraightDownStartsAtPhaseZeroAndSwingsTowardsNegativeAngles) {
    auto point = Point({0, 5, 0});
    WakeAndSettle();
    world.StepSeconds(0.2);
    ASSERT_EQ(rope->candidate(), point);
    KeyDown(Key::Q);
    world.Step();
    ASSERT_EQ(Current(), rope);
    EXPECT_NEAR(rope->phase(), 0.0f, 1e-3f);
    EXPECT_TRUE(rigidbody->isKinematic());
    // The player hangs as a child of the point, so turning the point carries the player along.
    EXPECT_EQ(player->transform().parent(), &point->transform());
    ASSERT_NE(rope->rope(), nullptr);
    EXPECT_EQ(rope->rope()->positionCount(), 2);

    // The flight's length is not assumed. The loop gives it at most 30 frames, and the assertion
    // after it fails if the swing has not begun by then.
    int frames = 0;
    while (!rope->swinging() && frames++ < 30)
        world.Step();
    ASSERT_TRUE(rope->swinging());
    const Vector3 hanging = player->transform().position();
    // The attach point is at y = 5 and hangDistance is 2, which gives 3.
    EXPECT_NEAR(hanging.y, 3.0f, 0.05f) << "hangDistance below the attach point";
    EXPECT_NEAR(hanging.z, 0.0f, 0.05f);
    world.Step(3);
    // Past straight up (pitch -90) the attach point's forward leans towards -z.
    EXPECT_LT(point->transform().forward().z, -0.01f);
    EXPECT_EQ(rope->rope()->GetPosition(1), point->transform().position());
}

TEST_F(RopeSwingStateTest, ReleasingMidFlightEndsTheSwingAndTheFlightStops) {
    // Aims the flight at y = 4.5 instead of 3, a longer way up, so that the release after 0.12 s
    // comes before the arrival.
    rope->hangDistance = 0.5f;
    auto point = Point({0, 5, 0});
    WakeAndSettle();
    world.StepSeconds(0.2);
    KeyDown(Key::Q);
    world.Step();
    ASSERT_EQ(Current(), rope);
    world.StepSeconds(0.12);
    KeyUp(Key::Q);
    world.Step();
    EXPECT_NE(Current(), rope);
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_EQ(player->transform().parent(), nullptr);
    // The jump in the air is still available after letting go.
    EXPECT_FALSE(body->airJumpUsed());
    const float released = player->transform().position().y;
    world.StepSeconds(0.3);
    EXPECT_FALSE(rope->swinging()) << "the flight's completion does not set swinging";
    // The margin of 1 m allows some rise after the release, but not a flight that carries on
    // regardless.
    EXPECT_LT(player->transform().position().y, released + 1.0f);
}

TEST(SwingPointTest, SpinTurnsTheVisualByFrameTime) {
    test::EngineWorld world(0.02);
    auto point = RopeSwingStateTest::Point({0, 0, 0});
    // One step gives the world a frame time of 0.02 s, which Spin multiplies by its speed: 90 *
    // 0.02 = 1.8 degrees.
    world.Step();
    point->Spin(90.0f);
    EXPECT_NEAR(point->visual->localEulerAngles().y, 1.8f, 1e-3f);
    point->Spin(0.0f);
    EXPECT_NEAR(point->visual->localEulerAngles().y, 1.8f, 1e-3f);
    // Turns back by 180 * 0.02 = 3.6 degrees, from 1.8 to -1.8, which reads as 358.2 because the
    // angle is reported between 0 and 360.
    point->Spin(-180.0f);
    EXPECT_NEAR(point->visual->localEulerAngles().y, 358.2f, 1e-2f);
}

}  // namespace
}  // namespace brenloch
