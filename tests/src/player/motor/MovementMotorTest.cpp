/*
 * Drives a MovementMotor on the player fixture and checks its speed caps, its stopping rules and
 * its heading. Walk makes one request per frame and then steps the world, since the motor stops
 * when requests cease. Wall puts an obstacle in front of the player, either at the height of the
 * motor's probe or where only the body meets it. The tests read isActive and currentMove or
 * measure how far the player moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/motor/MovementMotor.h"
#include "tests/src/player/body/PlayerFixture.h"

namespace brenloch {
namespace {

using engine::Vector3;

// The time one frame of movement covers, in seconds; expected distances are speed times this.
constexpr float kStep = 0.02f;
constexpr float kFollowCamera = MovementMotor::kFollowCamera;

// The player with a motor and an animator relay; requests are made before each frame, as a state's
// Update would.
class MovementMotorTest : public test::PlayerFixture {
protected:
    MovementMotorTest() {
        relay = player->AddComponent<AnimatorRelay>();
        motor = player->AddComponent<MovementMotor>();
        Wake();
        relay->source = body;
        motor->target = body;
        motor->relay = relay;
        // The references are set before this frame, so the motor's first step already has its
        // target and relay.
        world.Step();
    }

    // Requests full stick forward with this speed for `frames` frames.
    void Walk(int frames, float speed, float yawOverride = kFollowCamera) {
        for (int i = 0; i < frames; ++i) {
            motor->Request(0.0f, 1.0f, speed, 0.1f, yawOverride);
            world.Step();
        }
    }
    // A thin wall across the way `ahead` metres in front of the player at height `height`.
    static void Wall(float ahead, float height) {
        auto wall = engine::GameObject::Create("Wall");
        // The box is 0.1 deep, so moving its centre back by 0.05 puts the near face exactly at
        // `ahead`. It reaches 0.3 above and below `height`.
        wall->transform().SetPosition({0.0f, height, ahead + 0.05f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 0.6f, 0.1f});
    }
    float StepDistance(float speed) {
        const Vector3 before = player->transform().position();
        Walk(1, speed);
        const Vector3 moved = player->transform().position() - before;
        // Height is left out so that settling on the ground does not count as walking.
        return Vector3(moved.x, 0.0f, moved.z).magnitude();
    }

    engine::Ref<AnimatorRelay> relay;
    engine::Ref<MovementMotor> motor;
};

struct CapCase {
    std::string name;
    bool wallAhead;
    bool exhausted;
    float cap;
};

class MotorCapTest : public MovementMotorTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(MotorCapTest, FullStickIsCappedNearObstaclesAndWhileExhausted) {
    const CapCase& c = GetParam();
    if (c.wallAhead) {
        // The wall's centre is 0.2 above the probe, and the box reaches 0.3 down, so the probe
        // height lies 0.1 above its lower edge.
        Wall(0.8f, kStandingHeight + MovementMotor::kProbeHeight + 0.2f);
    }
    body->SetExhausted(c.exhausted);
    // Six frames come before the measurement so that the move has reached its cap.
    Walk(6, 10.0f);
    EXPECT_NEAR(motor->currentMove().magnitude(), c.cap, 1e-4f);
    // At speed 10 one frame covers cap × 10 × 0.02, so a cap of 1 would give 0.2 metres.
    EXPECT_NEAR(StepDistance(10.0f), c.cap * 10.0f * kStep, 1e-3f);
}

// The second case has both limits at once and shows that the blocked cap wins over the exhausted
// one.
INSTANTIATE_TEST_SUITE_P(Caps, MotorCapTest,
                         ::testing::Values(CapCase{"probeHit", true, false, MovementMotor::kBlockedCap},
                                           CapCase{"probeHitWhileExhausted", true, true,
                                                   MovementMotor::kBlockedCap},
                                           CapCase{"exhausted", false, true, MovementMotor::kExhaustedCap},
                                           CapCase{"neither", false, false, MovementMotor::kFullCap}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MovementMotorTest, AGapOfTwoFramesStopsTheMotor) {
    Walk(3, 5.0f);
    EXPECT_TRUE(motor->isActive()) << "a request of the previous frame still counts";
    // A frame without a request makes the last one two frames old, which ends the movement and
    // zeroes the move.
    world.Step();
    EXPECT_FALSE(motor->isActive());
    EXPECT_EQ(motor->currentMove(), Vector3());
}

TEST_F(MovementMotorTest, PushingAtAWallTheProbeMissesStopsTheMotorUntilTheNextRequest) {
    Wall(0.55f, 0.5f);
    // An empty mask lets the probe hit nothing, so the speed is not capped and only the collision
    // holds the body back.
    motor->probeLayerMask = 0;
    std::vector<bool> active;
    for (int i = 0; i < 30; ++i) {
        Walk(1, 5.0f);
        active.push_back(motor->isActive());
    }
    const auto stop = std::find(active.begin(), active.end(), false);
    ASSERT_NE(stop, active.end()) << "the body stalls against the wall";
    // The entry after the first stop is read next, so the stop must not be the last one recorded.
    ASSERT_NE(stop + 1, active.end());
    EXPECT_TRUE(*(stop + 1)) << "the next request starts the motor again";
    EXPECT_LT(player->transform().position().z, 0.55f);
}

// Slowed by a wall the probe sees, a walk of speed × 0.1 × fixed step under 1 cm counts as stalled:
// the motor stops on every third step and the next request starts it again.
TEST_F(MovementMotorTest, ASlowBlockedWalkStopsEveryThirdStep) {
    Wall(0.8f, kStandingHeight + MovementMotor::kProbeHeight + 0.2f);
    // This first frame is not recorded; the pattern below starts with the frame after it. A capped
    // step is 4 × 0.1 × 0.02 = 0.008 metres, which is under the 1 cm limit.
    Walk(1, 4.0f);
    std::vector<bool> active;
    for (int i = 0; i < 9; ++i) {
        Walk(1, 4.0f);
        active.push_back(motor->isActive());
    }
    const std::vector<bool> expected = {true, true, false, true, true, false, true, true, false};
    EXPECT_EQ(active, expected);
}

struct HeadingCase {
    std::string name;
    float yawOverride;
    Vector3 direction;
};

class MotorHeadingTest : public MovementMotorTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(MotorHeadingTest, TheCameraGivesTheHeadingUnlessOverridden) {
    // With the camera turned by 90 degrees its forward is world +x, so following it and an
    // override of 0, which is +z, give different results.
    camera->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Vector3 start = player->transform().position();
    Walk(20, 5.0f, GetParam().yawOverride);
    Vector3 moved = player->transform().position() - start;
    moved.y = 0.0f;
    const Vector3 direction = moved.normalized();
    EXPECT_NEAR(direction.x, GetParam().direction.x, 1e-3f);
    EXPECT_NEAR(direction.z, GetParam().direction.z, 1e-3f);
}

// An override of 0 is a real heading, so the value that means following the camera has to differ
// from it.
INSTANTIATE_TEST_SUITE_P(Headings, MotorHeadingTest,
                         ::testing::Values(HeadingCase{"camera", kFollowCamera, {1.0f, 0.0f, 0.0f}},
                                           HeadingCase{"overrideZero", 0.0f, {0.0f, 0.0f, 1.0f}},
                                           HeadingCase{"override180", 180.0f, {0.0f, 0.0f, -1.0f}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brenloch
