/*
 * Tests how SplineFollower moves an object along a spline: speed, direction, wrap modes, offset,
 * chosen axes and cooperation with a physics body. The fixture places a rider on a straight 10 m
 * line, so percent times 10 is the distance in metres and expected values can be worked out by
 * hand. Tests configure the follower, advance the world where motion matters, and check the
 * rider's position, the follower's state or the arrivals recorded in ends and beginnings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::Ref;
using engine::Spline;
using engine::SplineDirection;
using engine::SplineFollower;
using engine::SplineWrapMode;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = engine::Time::kDefaultFixedDeltaTime;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A straight 10 m spline along +x and a follower object, both awake.
class SplineFollowerTest : public testing::Test {
protected:
    SplineFollowerTest() {
        spline = GameObject::Create("Spline")->AddComponent<Spline>();
        spline->SetPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        follower = rider->AddComponent<SplineFollower>();
        follower->SetSpline(spline);
        follower->EndReached.Add(brenloch::test::CallbackOwner(),
                                 [this](double percent) { ends.push_back(percent); });
        follower->BeginningReached.Add(brenloch::test::CallbackOwner(),
                                       [this](double percent) { beginnings.push_back(percent); });
    }

    // Declared first because rider's initializer creates its object in this world, and so that the
    // Refs below are destroyed before it.
    brenloch::test::EngineWorld world{kFrame};
    Ref<GameObject> rider = GameObject::Create("Rider");
    Ref<Spline> spline;
    Ref<SplineFollower> follower;
    std::vector<double> ends;
    std::vector<double> beginnings;
};

TEST_F(SplineFollowerTest, MovesAtConstantSpeedAlongACurve) {
    spline->SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    follower->SetFollowSpeed(5.0f);
    // The first Step gives a starting position that is already on the move; with the 100 in the
    // loop this makes the 101 frames of the last check.
    world.Step();
    Vector3 previous = rider->transform().position();
    for (int frame = 0; frame < 100; ++frame) {
        world.Step();
        const Vector3 now = rider->transform().position();
        EXPECT_NEAR(Vector3::Distance(previous, now), 5.0f * kFrame, 0.01f) << "frame " << frame;
        previous = now;
    }
    EXPECT_NEAR(follower->percent() * spline->length(), 5.0f * kFrame * 101, 0.01f);
}

TEST_F(SplineFollowerTest, ReadsItsSpeedWithTheSignThatSetsTheDirection) {
    follower->SetFollowSpeed(-2.0f);
    EXPECT_FLOAT_EQ(follower->followSpeed(), -2.0f);
    EXPECT_EQ(follower->direction(), SplineDirection::Backward);
    // Zero has no sign to read, so the direction set before remains.
    follower->SetFollowSpeed(0.0f);
    EXPECT_EQ(follower->direction(), SplineDirection::Backward);
    follower->SetFollowSpeed(3.0f);
    EXPECT_EQ(follower->direction(), SplineDirection::Forward);
}

struct WrapCase {
    SplineWrapMode mode;
    float speed;
    double startPercent;
    float seconds;
    std::vector<double> ends;
    std::vector<double> beginnings;
    double percentAfter;
};

class SplineWrapTest : public SplineFollowerTest, public testing::WithParamInterface<WrapCase> {};

// 10 m at 10 m/s: one second from one end to the other.
TEST_P(SplineWrapTest, RaisesEachEventOncePerArrival) {
    const WrapCase& wrap = GetParam();
    follower->SetWrapMode(wrap.mode);
    // Starting at 1.0 must not count as an arrival: the backward cases expect no entry in ends.
    follower->SetPercent(wrap.startPercent);
    follower->SetFollowSpeed(wrap.speed);
    world.StepSeconds(wrap.seconds);
    // Exact comparison: an arrival reports 1.0 or 0.0 itself, not the overshoot of the frame.
    EXPECT_EQ(ends, wrap.ends);
    EXPECT_EQ(beginnings, wrap.beginnings);
    EXPECT_NEAR(follower->percent(), wrap.percentAfter, 0.03);
}

// In the forward loop, 2.5 s at 10 m/s is 25 m, which passes the end at 10 m and 20 m and stops at
// 5 m, so two events and 0.5. Ping-pong covers the same 25 m as 10 out, 10 back and 5 out, so one
// event at each end. Clamp arrives after one second and stays for two more without raising the
// event again.
INSTANTIATE_TEST_SUITE_P(
    Modes, SplineWrapTest,
    testing::Values(WrapCase{SplineWrapMode::Clamp, 10.0f, 0.0, 3.0f, {1.0}, {}, 1.0},
                    WrapCase{SplineWrapMode::Clamp, -10.0f, 1.0, 3.0f, {}, {0.0}, 0.0},
                    WrapCase{SplineWrapMode::Loop, 10.0f, 0.0, 2.5f, {1.0, 1.0}, {}, 0.5},
                    WrapCase{SplineWrapMode::Loop, -10.0f, 1.0, 2.5f, {}, {0.0, 0.0}, 0.5},
                    WrapCase{SplineWrapMode::PingPong, 10.0f, 0.0, 2.5f, {1.0}, {0.0}, 0.5},
                    WrapCase{SplineWrapMode::PingPong, 10.0f, 0.0, 1.5f, {1.0}, {}, 0.5}));

TEST_F(SplineFollowerTest, TurnsBackAtThePingPongEnd) {
    follower->SetWrapMode(SplineWrapMode::PingPong);
    follower->SetFollowSpeed(10.0f);
    world.StepSeconds(1.5f);
    EXPECT_EQ(follower->direction(), SplineDirection::Backward);
    EXPECT_LT(follower->followSpeed(), 0.0f);
}

TEST_F(SplineFollowerTest, RunsBackToTheBeginningAtANegativeSpeed) {
    follower->SetPercent(0.5);
    follower->SetFollowSpeed(-10.0f);
    world.Step();
    EXPECT_LT(rider->transform().position().x, 5.0f);
    // The beginning is 5 m from the start, half a second at this speed. The rest of the time shows
    // that the follower stays there and raises the event once.
    world.StepSeconds(1.0f);
    EXPECT_EQ(beginnings, std::vector<double>{0.0});
    EXPECT_TRUE(ends.empty());
    ExpectNear(rider->transform().position(), {0, 0, 0}, 1e-4f);
}

TEST_F(SplineFollowerTest, StaysStillWhileTheFollowSwitchIsOff) {
    follower->SetFollowSpeed(10.0f);
    follower->SetFollow(false);
    world.StepSeconds(2.0f);
    EXPECT_DOUBLE_EQ(follower->percent(), 0.0);
    EXPECT_TRUE(ends.empty());
}

TEST_F(SplineFollowerTest, KeepsTheMotionOffsetInTheSplinesFrame) {
    // Turned a quarter about y, the spline runs along -z and its right is -x.
    spline->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    follower->SetMotionOffset(Vector2(1.0f, 2.0f));
    // Places the rider at once; the checks below run without a Step.
    follower->SetPercent(0.5);
    const engine::SplineSample sample = spline->Evaluate(0.5);
    ExpectNear(sample.position, {0, 0, -5}, 1e-3f);
    ExpectNear(sample.forward, {0, 0, -1}, 1e-3f);
    ExpectNear(sample.right, {-1, 0, 0}, 1e-3f);
    // Middle of the spline (0, 0, -5), plus 1 along right (-1, 0, 0), plus 2 upward.
    ExpectNear(rider->transform().position(), {-1, 2, -5}, 1e-3f);
    ExpectNear(rider->transform().forward(), {0, 0, -1}, 1e-3f);
}

TEST_F(SplineFollowerTest, AppliesOnlyTheChosenAxes) {
    rider->transform().SetPosition({0, 7, 3});
    follower->applyPosition.y = false;
    follower->applyPosition.z = false;
    follower->applyRotation = {false, false, false};
    follower->SetPercent(0.5);
    ExpectNear(rider->transform().position(), {5, 7, 3}, 1e-3f);
}

TEST_F(SplineFollowerTest, ADynamicBodyJumpsWhileItFollows) {
    auto ground = GameObject::Create("Ground");
    // Its top is at -0.5 + 0.5 = 0, and it spans x from -5 to 15, under the whole path.
    ground->transform().SetPosition({5, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 4});
    rider->AddComponent<engine::BoxCollider>();
    auto body = rider->AddComponent<engine::Rigidbody>();
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    rider->transform().SetPosition({0, 0.5f, 0});
    // Leaves the height to gravity and the jump, while the follower still drives x and z.
    follower->applyPosition.y = false;
    follower->applyRotation = {false, false, false};
    follower->SetFollowSpeed(2.0f);
    world.StepSeconds(0.5f);
    body->SetLinearVelocity({0, 5, 0});
    world.StepSeconds(0.3f);
    // The jump adds 5 * 0.3 = 1.5 m to the resting 0.5, less what gravity takes.
    EXPECT_GT(body->position().y, 1.2f);
    // Following for 0.5 s and then 0.3 s at 2 m/s makes 1.6 m, so the jump must not slow the
    // follower.
    EXPECT_NEAR(body->position().x, 2.0f * 0.8f, 0.1f);
    world.StepSeconds(2.0f);
    EXPECT_NEAR(body->position().y, 0.5f, 0.05f);
}

}  // namespace
