/*
 * Rides a SplineRide along a straight track and reads the outcome from its spline follower,
 * lateral offset and rigidbody. Keys are queued as input events and take effect when the world
 * steps; contacts are made by switching on a block at one of four probes. The fixture has already
 * called StartRide when a test body begins, so speeds and offsets are measured from a moving ride.
 * Most timing checks count in frames of kFrame seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/events/InputEvent.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/level/health/Health.h"
#include "src/level/markers/WaterSurfaceMarker.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/ride/SplineRide.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace brenloch {
namespace {

using engine::Key;

constexpr double kFrame = 0.02;
// The fixture sets neither speed on the ride, so these two have to match the values SplineRide
// starts out with.
constexpr float kNormal = 20.0f;
constexpr float kBoost = 40.0f;

// D pulls the axis to 1 and A to -1. The fixture looks the actions up by map and name, as in
// Ride/Steer, so a renamed entry here has to be renamed there too.
constexpr const char* kRideActions = R"({"maps": [{"name": "Ride", "actions": [
    {"name": "Steer", "type": "Value", "bindings": [
        {"composite": "1DAxis", "parts": {"negative": "<Keyboard>/a", "positive": "<Keyboard>/d"}}]},
    {"name": "Boost", "type": "Button", "bindings": ["<Keyboard>/b"]},
    {"name": "Jump", "type": "Button", "bindings": ["<Keyboard>/space"]}]}]})";

constexpr const char* kRideController = R"({
  "parameters": [
    { "name": "Speed", "type": "Float" }, { "name": "Steer", "type": "Float" }, { "name": "Boost", "type": "Float" }
  ],
  "layers": [ { "name": "Base Layer", "states": [ { "name": "Ride", "length": 1.0, "loop": true } ] } ]
})";

// A contact probe far from the track with a block under it that a test switches on.
struct Probe {
    engine::Ref<GroundCheck> check;
    engine::Ref<engine::GameObject> block;
};

// A ride on a 400 m straight spline along +z, riding from the start; its four probes touch nothing.
class SplineRideTest : public testing::Test {
protected:
    SplineRideTest() {
        auto track = engine::GameObject::Create("Track")->AddComponent<engine::Spline>();
        track->SetPoints({{0, 0, 0}, {0, 0, 200}, {0, 0, 400}});
        auto object = engine::GameObject::Create("Ride");
        // Inactive while it is wired; it is switched on only when each action, probe and object it
        // refers to has been set.
        object->SetActive(false);
        body = object->AddComponent<engine::Rigidbody>();
        // The track has no ground under it, so with gravity on the ride would fall for as long as
        // a test runs.
        body->SetUseGravity(false);
        follower = object->AddComponent<engine::SplineFollower>();
        follower->SetSpline(track);
        // Height is left to the rigidbody and the ride, so that following the spline does not undo
        // a jump or the drop into water.
        follower->applyPosition.y = false;
        follower->applyRotation = {false, false, false};
        ride = object->AddComponent<SplineRide>();
        ride->steerAction = Action("Ride/Steer");
        ride->boostAction = Action("Ride/Boost");
        ride->jumpAction = Action("Ride/Jump");
        ride->lateralSpeed = 10.0f;
        ride->lateralLimit = 10.0f;
        ride->jumpSpeed = 8.0f;
        ride->boostObject = engine::GameObject::Create("Flame");
        ride->boostObject->SetActive(false);
        ride->jumpCheck = MakeProbe(jump, 0);
        ride->rightCheck = MakeProbe(right, 1);
        ride->leftCheck = MakeProbe(left, 2);
        ride->frontCheck = MakeProbe(front, 3);
        auto model = engine::GameObject::Create("Model");
        ride->animator = model->AddComponent<engine::Animator>();
        ride->animator->SetRuntimeAnimatorController(
            engine::AnimatorController::Parse(kRideController, "ride"));
        ride->finishedEvent.AddListener(brenloch::test::CallbackOwner(), [this] { ++finished; });
        object->SetActive(true);
        world.Step();
        // Comes after the step, so the ride has been through a frame as an active object before it
        // starts.
        ride->StartRide();
    }

    engine::InputActionProperty Action(const char* path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(asset, path));
    }
    // Builds a probe and its block at x = 100, 110, 120 or 130, out of reach of the ride, whose
    // lateral limit is 10. The block's top lies at -0.7 + 0.3 = -0.4, which is beyond the radius
    // of 0.3 but within radius plus distance, 0.5. The spacing of 10 keeps a block of width 1 from
    // touching a neighbour's probe.
    static engine::Ref<GroundCheck> MakeProbe(Probe& probe, int index) {
        auto object = engine::GameObject::Create("Probe");
        object->transform().SetPosition({100.0f + 10.0f * index, 0.0f, 0.0f});
        probe.check = object->AddComponent<GroundCheck>();
        probe.check->distance = 0.2f;
        probe.check->radius = 0.3f;
        probe.check->triggerHandling = engine::QueryTriggerInteraction::Ignore;
        probe.block = engine::GameObject::Create("Block");
        probe.block->transform().SetPosition({100.0f + 10.0f * index, -0.7f, 0.0f});
        probe.block->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.6f, 1.0f});
        probe.block->SetActive(false);
        return probe.check;
    }
    void Press(Key key) { engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(key)); }
    void Release(Key key) { engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(key)); }
    // One frame passes in here, with the key down. The release is only queued and takes effect at
    // the next step, so a caller that counts time has to add one frame for each tap.
    void Tap(Key key) {
        Press(key);
        world.Step();
        Release(key);
    }

    // Members are built in this order and destroyed in reverse, so the input state is in place
    // before the world and the actions and goes after them.
    test::FreshInput freshInput;
    test::EngineWorld world{kFrame};
    std::shared_ptr<engine::InputActionAsset> asset = engine::InputActionAsset::Parse(kRideActions, "ride");
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<SplineRide> ride;
    Probe jump, right, left, front;
    int finished = 0;
};

// One frame of the ride: steerInput chooses the key by its sign, the three flags switch on the
// blocks, and steer and speed are what has to come out. A steer of 1 stands for a full move to the
// right.
struct UpdateCase {
    const char* setting;
    float steerInput;
    bool right;
    bool left;
    bool front;
    float steer;
    float speed;
};

class SplineRideUpdateTest : public SplineRideTest, public testing::WithParamInterface<UpdateCase> {};

TEST_P(SplineRideUpdateTest, TheWallsTurnTheSteerAndAFrontHitArmsTheReverse) {
    const UpdateCase& update = GetParam();
    if (update.steerInput > 0.0f)
        Press(Key::D);
    if (update.steerInput < 0.0f)
        Press(Key::A);
    right.block->SetActive(update.right);
    left.block->SetActive(update.left);
    front.block->SetActive(update.front);
    const float before = ride->lateralOffset();
    world.Step();
    // Turns the distance moved in one frame back into a steer value. Full steer at a lateral speed
    // of 10 moves 10 * 0.02 = 0.2, and 0.2 / 0.2 = 1.
    EXPECT_NEAR((ride->lateralOffset() - before) / (kFrame * ride->lateralSpeed), update.steer, 1e-3f)
        << update.setting;
    EXPECT_FLOAT_EQ(follower->followSpeed(), update.speed) << update.setting;
}

// A wall on the right gives -1 whatever the input, and wins when both walls touch; a wall on the
// left gives 1. A front hit alone cancels the steer, but a wall still pushes. The speed stays
// normal in the front rows too, because a single frame only arms the reverse.
INSTANTIATE_TEST_SUITE_P(
    Checks, SplineRideUpdateTest,
    testing::Values(UpdateCase{"right, free", 1.0f, false, false, false, 1.0f, kNormal},
                    UpdateCase{"right into a right wall", 1.0f, true, false, false, -1.0f, kNormal},
                    UpdateCase{"left into a left wall", -1.0f, false, true, false, 1.0f, kNormal},
                    UpdateCase{"no steer, right wall", 0.0f, true, false, false, -1.0f, kNormal},
                    UpdateCase{"no steer, left wall", 0.0f, false, true, false, 1.0f, kNormal},
                    UpdateCase{"no steer, both walls", 0.0f, true, true, false, -1.0f, kNormal},
                    UpdateCase{"left with a right wall", -1.0f, true, false, false, -1.0f, kNormal},
                    UpdateCase{"front hit", 1.0f, false, false, true, 0.0f, kNormal},
                    UpdateCase{"front hit, right wall", 1.0f, true, false, true, -1.0f, kNormal}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(SplineRideTest, AFrontHitRunsBackForAFifthOfTheTimeThenForwardAgain) {
    front.block->SetActive(true);
    world.Step();
    EXPECT_FLOAT_EQ(follower->followSpeed(), kNormal) << "the first hit only arms the timer";
    world.Step();
    front.block->SetActive(false);
    // Starts at 1 because the step just taken, the second one with the block on, is already the
    // first reversed frame.
    int reverseFrames = 1;
    // The bound of 50 frames, one second, ends the loop if the ride never turns forward again, so
    // the test fails instead of hanging.
    while (follower->followSpeed() < 0.0f && reverseFrames < 50) {
        EXPECT_FLOAT_EQ(follower->followSpeed(), -3.0f * kNormal);
        world.Step();
        ++reverseFrames;
    }
    // The change of direction falls on whole frames, so the measured time may be off by up to 2.5
    // frames, 0.05 s.
    EXPECT_NEAR(reverseFrames * kFrame, SplineRide::kReverseSeconds, 2.5 * kFrame);
    EXPECT_FLOAT_EQ(follower->followSpeed(), kNormal);
}

TEST_F(SplineRideTest, AReverseDuringABoostGoesOnAtBoostSpeed) {
    Tap(Key::B);
    front.block->SetActive(true);
    // The first of the two steps arms the reverse and the second starts it.
    world.Step(2);
    front.block->SetActive(false);
    // The reverse is three times the normal speed, -60, even while the boost is on; boost speed is
    // not multiplied.
    EXPECT_FLOAT_EQ(follower->followSpeed(), -3.0f * kNormal);
    // Only 0.02 + 0.04 + 0.4 = 0.46 s have passed since the boost press, so the reverse is over
    // while the boost still runs.
    world.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(follower->followSpeed(), kBoost);
}

TEST_F(SplineRideTest, TwoBoostPressesGiveOneBoost) {
    Tap(Key::B);
    EXPECT_TRUE(ride->boosting());
    EXPECT_TRUE(ride->boostObject->activeSelf());
    EXPECT_FLOAT_EQ(follower->followSpeed(), kBoost);
    world.StepSeconds(1.0);
    Tap(Key::B);
    // With the two taps this makes 0.02 + 1.0 + 0.02 + 1.05 = 2.09 s since the first press but
    // only 1.07 s since the second. A second press that restarted the timer would still be
    // boosting here.
    world.StepSeconds(1.05);
    EXPECT_FALSE(ride->boosting()) << "the boost ends 2 s after the first press";
    EXPECT_FALSE(ride->boostObject->activeSelf());
    EXPECT_FLOAT_EQ(follower->followSpeed(), kNormal);
    // Runs on past the time at which a boost from the second press would have ended, to show that
    // none starts late.
    world.StepSeconds(1.5);
    EXPECT_FALSE(ride->boosting());
}

TEST_F(SplineRideTest, APauseFreezesTheRideAndKeepsTheJump) {
    world.StepSeconds(0.5);
    ride->Pause();
    world.Step();
    // Read after a step under the pause, so that the value which must not change is that of a ride
    // already standing still.
    const double percent = follower->percent();
    Press(Key::D);
    world.StepSeconds(0.5);
    EXPECT_DOUBLE_EQ(follower->percent(), percent);
    EXPECT_FLOAT_EQ(ride->lateralOffset(), 0.0f) << "the steering is ignored";
    // Pausing disables steering and boost but leaves the jump action enabled.
    EXPECT_FALSE(ride->steerAction.action()->enabled());
    EXPECT_FALSE(ride->boostAction.action()->enabled());
    EXPECT_TRUE(ride->jumpAction.action()->enabled());
    // The jump needs its probe to touch something, so the block has to be on before the key is
    // pressed.
    jump.block->SetActive(true);
    Tap(Key::Space);
    // This is the fixture's jumpSpeed in full; with gravity off nothing has reduced it.
    EXPECT_FLOAT_EQ(body->linearVelocity().y, 8.0f);

    ride->Resume();
    // Checked before any step: Resume itself puts the speed back.
    EXPECT_FLOAT_EQ(follower->followSpeed(), kNormal);
    world.Step(2);
    EXPECT_GT(follower->percent(), percent);
}

TEST_F(SplineRideTest, APanelPausesTheRideUntilItCloses) {
    auto panels = engine::GameObject::Create("Ui")->AddComponent<UiModeController>();
    // The fixture started the ride before this controller existed. Stopping and starting again
    // lets the ride find it and listen for panels.
    ride->StopRide();
    ride->StartRide();
    panels->NotifyPanelOpened();
    EXPECT_TRUE(ride->paused());
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    panels->NotifyPanelClosed();
    EXPECT_FALSE(ride->paused());
    EXPECT_FLOAT_EQ(follower->followSpeed(), kNormal);
    ride->StopRide();
    panels->NotifyPanelOpened();
    EXPECT_FALSE(ride->paused()) << "a stopped ride no longer listens";
}

TEST_F(SplineRideTest, ABoostEndingWhileThePauseLastsKeepsTheRideStill) {
    Tap(Key::B);
    world.StepSeconds(1.0);
    ride->Pause();
    // The boost's 2 s go on counting under the pause: 0.02 + 1.0 + 1.5 = 2.52 s. Its end must not
    // write the normal speed back, or the paused ride would move off.
    world.StepSeconds(1.5);
    EXPECT_FALSE(ride->boosting());
    EXPECT_FALSE(ride->boostObject->activeSelf());
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
}

TEST_F(SplineRideTest, ABoostEndingAfterTheRideStoppedKeepsItStopped) {
    Tap(Key::B);
    ride->StopRide();
    // The boost runs out after the ride has stopped, and its end has to hide the flame without
    // setting a speed.
    world.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    EXPECT_FALSE(ride->boostObject->activeSelf());
}

TEST_F(SplineRideTest, TheLateralOffsetStaysWithinTheLimit) {
    ride->lateralLimit = 1.0f;
    Press(Key::D);
    // At 0.2 a frame the limit of 1 is reached after five frames; the rest of the second shows
    // that the offset is held there.
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ride->lateralOffset(), 1.0f);
    Release(Key::D);
    Press(Key::A);
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ride->lateralOffset(), -1.0f);
    // The follower takes the lateral offset as the x of its motion offset, so the two have to
    // agree.
    EXPECT_FLOAT_EQ(follower->motionOffset().x, -1.0f);
}

TEST_F(SplineRideTest, TheEndOfTheSplineStopsAndHidesTheRideOnce) {
    // About 1 % of 400 m is left, 4 m, which takes 0.2 s at normal speed and so fits into the half
    // second that follows.
    follower->SetPercent(0.99);
    world.StepSeconds(0.5);
    EXPECT_FALSE(ride->riding());
    EXPECT_FALSE(ride->gameObject().activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    // Stopping a ride that has already finished must not raise the finished event a second time.
    ride->StopRide();
    EXPECT_EQ(finished, 1);
}

TEST_F(SplineRideTest, WaterThatDoesNotKillLeavesTheRideFrozenAndRiding) {
    auto playerObject = engine::GameObject::Create("Player");
    playerObject->SetActive(false);
    auto player = playerObject->AddComponent<PlayerBody>();
    player->health = playerObject->AddComponent<Health>();
    player->health->maximum = 150;
    player->health->SetCurrent(150);
    // The player object stays inactive here, so it is registered as the instance by hand for the
    // ride to find.
    PlayerBody::SetInstance(player);
    auto water = engine::GameObject::Create("Water");
    water->transform().SetPosition({0.0f, -2.0f, 0.0f});
    water->AddComponent<WaterSurfaceMarker>();
    auto surface = water->AddComponent<engine::BoxCollider>();

    // Called directly rather than through a collision. The surface counts as water because its
    // object carries a WaterSurfaceMarker.
    ride->OnWaterContact(*surface);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(follower->follow());
    EXPECT_FLOAT_EQ(ride->transform().position().y, -2.5f);
    // The contact costs 100 of the 150 health. The player survives with 50, which is the case this
    // test needs.
    EXPECT_EQ(player->health->current(), 50);
    const double percent = follower->percent();
    world.StepSeconds(0.5);
    EXPECT_TRUE(ride->riding());
    EXPECT_DOUBLE_EQ(follower->percent(), percent);
}

TEST_F(SplineRideTest, ContactWithAnythingButWaterChangesNothing) {
    auto rock = engine::GameObject::Create("Rock")->AddComponent<engine::BoxCollider>();
    // This collider's object has no water marker, so the ride has to return before it touches body
    // or follower.
    ride->OnWaterContact(*rock);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(follower->follow());
}

TEST_F(SplineRideTest, ADestroyedRideLeavesNothingOnTheActionsThatOutliveIt) {
    // Taken before the ride is destroyed, because afterwards the ride's own action fields can no
    // longer be used to reach them. The fixture's asset keeps the actions alive.
    engine::InputAction& jumpInput = *ride->jumpAction.action();
    engine::InputAction& boostInput = *ride->boostAction.action();
    engine::Object::Destroy(ride->gameObject());
    // Destroy takes effect during a step, so the handler counts are read only after one.
    world.Step();
    EXPECT_EQ(jumpInput.started().count(), 0u);
    EXPECT_EQ(boostInput.started().count(), 0u);
    // A handler left behind would run on this press and show up as an exception in the log.
    Tap(Key::Space);
    world.Step();
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u) << "the jump reached no destroyed ride";
}

TEST_F(SplineRideTest, StartAndStopAreIdempotent) {
    ride->StartRide();
    // A second StartRide must not subscribe again; two handlers would answer each boost press
    // twice.
    EXPECT_EQ(ride->boostAction.action()->started().count(), 1u);
    ride->StopRide();
    ride->StopRide();
    EXPECT_FALSE(ride->riding());
    EXPECT_FALSE(ride->jumpAction.action()->enabled());
}

}  // namespace
}  // namespace brenloch
