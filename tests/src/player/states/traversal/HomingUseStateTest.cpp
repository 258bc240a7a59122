/*
 * Tests a homing move: in the air the state looks for a target around the player, and on the key
 * press it flies there, uses the target and bounces up. The fixture builds target balls and walls
 * on separate layers, and Airborne() lifts the player and steps once so that the search runs.
 * Parametrised settings cover which target is chosen; the other tests follow the approach, a
 * target lost on the way, one already in reach, the prompt and a player without a body.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "src/level/targets/UseTarget.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/states/jumping/AirborneState.h"
#include "src/player/states/traversal/HomingUseState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

using engine::Key;
using engine::Vector3;

constexpr int kHomingTargetLayer = 10;
constexpr int kHomingWallLayer = 9;
constexpr float kHeight = 5.0f;

// The player hangs at 5 m, the camera 10 m behind looking along +z; targets are balls of radius 0.5.
class HomingUseStateTest : public test::AbilityFixture {
protected:
    HomingUseStateTest() {
        cameraObject->transform().SetPosition({0.0f, kHeight, -10.0f});
        homing = AddState<HomingUseState>(5);
        homing->searchRadius = 10.0f;
        homing->useDistance = 0.5f;
        homing->approachSpeed = 10.0f;
        homing->bounceVelocity = 7.0f;
        homing->searchLayers = 1 << kHomingTargetLayer;
        // The search mask holds targets alone, while the sight mask adds walls, so that a wall in
        // front of a target is hit first and hides it.
        homing->sightLayers = (1 << kHomingTargetLayer) | (1 << kHomingWallLayer);
    }

public:
    // Static and public, because the builders in the parameter list call it from outside the
    // fixture.
    static engine::Ref<UseTarget> Target(const Vector3& position) {
        auto object = engine::GameObject::Create("Target");
        object->SetLayer(kHomingTargetLayer);
        object->transform().SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto target = object->AddComponent<UseTarget>();
        // The use point is the ball's own centre, so distances to it run to the centre and not to
        // the surface.
        target->usePoint = engine::Ref<engine::Transform>(&object->transform());
        return target;
    }
    static void Wall(const Vector3& position) {
        auto wall = engine::GameObject::Create("Wall");
        wall->SetLayer(kHomingWallLayer);
        wall->transform().SetPosition(position);
        wall->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 6.0f, 0.2f});
    }

protected:
    void Airborne() {
        Lift(kHeight);
        world.Step();
    }

    engine::Ref<test::Prioritised<HomingUseState>> homing;
};

struct TargetCase {
    const char* setting;
    // A function and not finished targets: the parameter list is made before a test's world
    // exists, so the objects are built in the test body.
    std::function<std::vector<engine::Ref<UseTarget>>()> build;
    bool grounded;
    // Index into the built targets, or -1 when none may be chosen.
    int chosen;
};

class HomingTargetTest : public HomingUseStateTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(HomingTargetTest, KeepsTheNearestVisibleTargetInSight) {
    WakeAndSettle();
    const auto targets = GetParam().build();
    if (!GetParam().grounded)
        Airborne();
    world.Step();
    const engine::Ref<UseTarget> expected = GetParam().chosen < 0 ? nullptr : targets[GetParam().chosen];
    EXPECT_EQ(homing->target(), expected) << GetParam().setting;
}

// The wall at 3 m stands between the player and the ball at 6 m. The ball at 14 m is beyond the 10
// m search radius. In the tie both balls are sqrt(40), about 6.3 m, from the player; of the two
// unequal ones the second is nearer, with 6.3 m against sqrt(68), about 8.2 m.
INSTANTIATE_TEST_SUITE_P(
    Settings, HomingTargetTest,
    testing::Values(TargetCase{"in view",
                               [] {
                                   return std::vector{HomingUseStateTest::Target({0, kHeight, 6})};
                               },
                               false, 0},
                    TargetCase{"behind a wall",
                               [] {
                                   HomingUseStateTest::Wall({0, kHeight, 3});
                                   return std::vector{HomingUseStateTest::Target({0, kHeight, 6})};
                               },
                               false, -1},
                    TargetCase{"out of view, behind the camera",
                               [] {
                                   return std::vector{HomingUseStateTest::Target({0, kHeight, -12})};
                               },
                               false, -1},
                    TargetCase{"out of the search sphere",
                               [] {
                                   return std::vector{HomingUseStateTest::Target({0, kHeight, 14})};
                               },
                               false, -1},
                    TargetCase{"a tie goes to the first",
                               [] {
                                   return std::vector{HomingUseStateTest::Target({2, kHeight, 6}),
                                                      HomingUseStateTest::Target({-2, kHeight, 6})};
                               },
                               false, 0},
                    TargetCase{"the nearer of two",
                               [] {
                                   return std::vector{HomingUseStateTest::Target({2, kHeight, 8}),
                                                      HomingUseStateTest::Target({-2, kHeight, 6})};
                               },
                               false, 1},
                    TargetCase{"no search on the ground",
                               [] {
                                   return std::vector{HomingUseStateTest::Target({0, 1, 6})};
                               },
                               true, -1}),
    [](const testing::TestParamInfo<TargetCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(HomingUseStateTest, ApproachesUsesTheTargetAndBouncesUp) {
    auto target = Target({0, kHeight, 6});
    int uses = 0;
    const auto subscription = target->usedEvent.SubscribeListener([&uses] { ++uses; });
    WakeAndSettle();
    Airborne();
    // Marked as used beforehand, so that the false further down shows that the homing move gave
    // the air jump back.
    body->SetAirJumpUsed(true);
    ASSERT_EQ(homing->target(), target);
    Tap(Key::H);
    ASSERT_EQ(Current(), homing);
    EXPECT_TRUE(rigidbody->isKinematic());
    // At 10 m/s the player covers up to 2 m in 0.2 s. It reaches the use distance after 6 - 0.5 =
    // 5.5 m, about 0.55 s, so the next 0.5 s take in the use and the bounce.
    world.StepSeconds(0.2);
    EXPECT_GT(player->transform().position().z, 1.5f);
    EXPECT_NEAR(player->transform().position().y, kHeight, 1e-3f);
    world.StepSeconds(0.5);
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(target->gameObject().activeSelf());
    EXPECT_NE(Current(), homing);
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_FALSE(body->airJumpUsed());
    // The bounce starts at 7 m/s; gravity has taken some of it by now, hence the lower bound.
    EXPECT_GT(rigidbody->linearVelocity().y, 5.0f);
}

TEST_F(HomingUseStateTest, ATargetDestroyedMidApproachEndsTheStateWithoutABounce) {
    auto target = Target({0, kHeight, 6});
    WakeAndSettle();
    Airborne();
    Tap(Key::H);
    ASSERT_EQ(Current(), homing);
    world.StepSeconds(0.2);
    engine::Object::Destroy(target->gameObject());
    world.Step(2);
    EXPECT_NE(Current(), homing);
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_LE(rigidbody->linearVelocity().y, 0.0f);
}

TEST_F(HomingUseStateTest, ATargetInReachAtEntryIsUsedOnce) {
    auto target = Target({0, kHeight, 0.8f});
    int uses = 0;
    const auto subscription = target->usedEvent.SubscribeListener([&uses] { ++uses; });
    // The use point is 0.8 m away and thus within reach before the first move; the use must still
    // happen once, not at entry and again in a later frame.
    homing->useDistance = 1.0f;
    WakeAndSettle();
    Airborne();
    ASSERT_EQ(homing->target(), target);
    Tap(Key::H);
    world.StepSeconds(0.3);
    EXPECT_EQ(uses, 1);
    EXPECT_NE(Current(), homing);
}

TEST_F(HomingUseStateTest, TheHubPromptShowsWhileATargetIsKnown) {
    auto hub = engine::GameObject::Create("Hub");
    // Inactive until button10 is set, so that the references wake complete.
    hub->SetActive(false);
    auto references = hub->AddComponent<SceneReferences>();
    auto prompt = engine::GameObject::Create("Prompt");
    references->button10 = prompt->AddComponent<HoldButton>();
    hub->SetActive(true);
    auto target = Target({0, kHeight, 6});
    WakeAndSettle();
    EXPECT_FALSE(prompt->activeSelf()) << "no search on the ground";
    Airborne();
    world.Step();
    EXPECT_TRUE(prompt->activeSelf()) << "shown from the frame after the target was found";
    engine::Object::Destroy(target->gameObject());
    world.Step(2);
    EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(HomingUseStateTest, WithoutAPlayerBodyItLogsTurnsOffAndNeverEnters) {
    // Chosen before waking, since the missing body is reported during WakeAndSettle().
    withoutBody = homing;
    auto airborne = AddState<AirborneState>(1);
    Target({0, kHeight, 6});
    WakeAndSettle();
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(homing->enabled());
    EXPECT_FALSE(homing->CanEnter());
    Airborne();
    Tap(Key::H);
    EXPECT_EQ(Current(), airborne) << "the selection goes on";
    // Still one error: the key press in the air does not log again.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace brenloch
