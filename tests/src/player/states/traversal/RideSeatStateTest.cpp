/*
 * Tests how a player mounts a spline ride, sits on it and gets off again, with RideSeatState
 * driving the change. The fixture's constructor builds the hub and the ride; a test may still
 * alter the ride's fields, then calls WakeAndSettle, and only then mounts. Entering the trigger is
 * fed to the state by hand, while the F key and world steps go through the running engine. Seated
 * and ExpectDismounted read the shared player, body, hub and ride to tell the two outcomes apart.
 * The ride's end is raised by invoking its finishedEvent, so no test has to travel the whole
 * track.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerTriggerRelay.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/ride/SplineRide.h"
#include "src/player/states/traversal/RideSeatState.h"
#include "tests/src/player/states/AbilityFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::Key;
using engine::Vector3;

// The map and action names must match the paths given to RideAction, such as "Ride/Steer". None of
// these bindings uses F, the key that mounts, so a tap to mount cannot also steer, boost or jump.
constexpr const char* kSeatRideActions = R"({"maps": [{"name": "Ride", "actions": [
    {"name": "Steer", "type": "Value", "bindings": [
        {"composite": "1DAxis", "parts": {"negative": "<Keyboard>/leftArrow", "positive": "<Keyboard>/rightArrow"}}]},
    {"name": "Boost", "type": "Button", "bindings": ["<Keyboard>/b"]},
    {"name": "Jump", "type": "Button", "bindings": ["<Keyboard>/n"]}]}]})";

// One looping state is enough, as no test here looks at the ride's animation.
constexpr const char* kSeatRideController = R"({"parameters": [{"name": "Speed", "type": "Float"},
    {"name": "Steer", "type": "Float"}, {"name": "Boost", "type": "Float"}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Ride", "length": 1.0, "loop": true}]}]})";

// A ride standing still 30 m from the player on a long track, with a seat, an exit point and a prompt; its
// wall probes touch nothing. A hub with the main and ride HUDs and the action prompt, and a home parent.
class RideSeatStateTest : public test::AbilityFixture {
protected:
    RideSeatStateTest() {
        seating = AddState<RideSeatState>(5);
        // A real object rather than no parent, so ExpectDismounted can tell a player handed back
        // to its home from one merely detached from the seat.
        seating->homeParent = &engine::GameObject::Create("World")->transform();
        auto relayObject = engine::GameObject::Create("Feelers");
        relayObject->transform().SetParent(&player->transform(), false);
        // ConfigureBody hands this relay to the body, so it has to exist before the body is
        // configured.
        triggerRelay = relayObject->AddComponent<PlayerTriggerRelay>();
        MakeHub();
        MakeRide();
    }

    // Adds the two body fields that Seated and ExpectDismounted depend on: the collider that turns
    // into a trigger while riding, and the relay that is switched off meanwhile.
    void ConfigureBody() override {
        AbilityFixture::ConfigureBody();
        body->playerCollider = player->GetComponent<engine::CapsuleCollider>();
        body->triggerRelay = triggerRelay;
    }

    void MakeHub() {
        auto object = engine::GameObject::Create("Hub");
        // The object stays inactive until every field is filled, so the hub never becomes active
        // half built. MakeRide follows the same order.
        object->SetActive(false);
        hub = object->AddComponent<SceneReferences>();
        hub->mainHud = engine::GameObject::Create("MainHud");
        hub->seatHud = engine::GameObject::Create("SeatHud");
        // The seat HUD and the action prompt start hidden and the main HUD shown, so a test sees
        // each of them change.
        hub->seatHud->SetActive(false);
        hub->actionButton = engine::GameObject::Create("Action")->AddComponent<HoldButton>();
        hub->actionButton->gameObject().SetActive(false);
        object->SetActive(true);
    }

    void MakeRide() {
        auto track = engine::GameObject::Create("Track")->AddComponent<engine::Spline>();
        track->SetPoints({{0, 0, 30}, {0, 0, 230}, {0, 0, 430}});
        auto object = engine::GameObject::Create("Ride");
        object->SetActive(false);
        object->transform().SetPosition({0.0f, 0.0f, 30.0f});
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto follower = object->AddComponent<engine::SplineFollower>();
        follower->SetSpline(track);
        rideCollider = object->AddComponent<engine::BoxCollider>();
        // This is the collider the tests pass to the state's trigger callbacks.
        rideCollider->SetIsTrigger(true);
        ride = object->AddComponent<SplineRide>();
        ride->steerAction = RideAction("Ride/Steer");
        ride->boostAction = RideAction("Ride/Boost");
        ride->jumpAction = RideAction("Ride/Jump");
        // Indices 0 to 3 put the four probes at x = 100, 110, 120 and 130, clear of the track and
        // of each other.
        ride->jumpCheck = FarProbe(0);
        ride->rightCheck = FarProbe(1);
        ride->leftCheck = FarProbe(2);
        ride->frontCheck = FarProbe(3);
        ride->animator = engine::GameObject::Create("RideModel")->AddComponent<engine::Animator>();
        ride->animator->SetRuntimeAnimatorController(
            engine::AnimatorController::Parse(kSeatRideController, "ride"));
        auto seat = engine::GameObject::Create("Seat");
        seat->transform().SetParent(&object->transform(), false);
        // The seat is a child of the ride and moves with it. With the ride at its start, a player
        // at local zero sits at (0, 1, 30).
        seat->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        ride->seat = &seat->transform();
        ride->promptObject = engine::GameObject::Create("RidePrompt");
        ride->promptObject->SetActive(false);
        ride->exitPoint = &engine::GameObject::Create("Exit")->transform();
        ride->exitPoint->SetPosition({5.0f, 0.0f, 4.0f});
        object->SetActive(true);
    }

    engine::InputActionProperty RideAction(const char* path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(rideAsset, path));
    }
    // Returns a probe on an object of its own, 10 m from its neighbour: index 2 gives x = 120.
    static engine::Ref<GroundCheck> FarProbe(int index) {
        auto object = engine::GameObject::Create("Probe");
        object->transform().SetPosition({100.0f + 10.0f * static_cast<float>(index), 0.0f, 0.0f});
        return object->AddComponent<GroundCheck>();
    }

    // Calls the callback directly, since the player stands too far away for physics to report the
    // overlap.
    void EnterRide() { seating->OnTriggerEnter(*rideCollider); }
    // Needs WakeAndSettle first. A failed ASSERT here ends only this helper, and the calling test
    // still runs on.
    void MountByInteract() {
        EnterRide();
        Tap(Key::F);
        world.Step();
        ASSERT_EQ(Current(), seating);
    }
    // True only if all three signs of riding hold. False does not prove a full dismount, which is
    // why ExpectDismounted checks each sign on its own.
    bool Seated() const {
        return player->transform().parent() == ride->seat.get() && rigidbody->isKinematic() &&
               body->playerCollider->isTrigger();
    }
    void ExpectDismounted() const {
        EXPECT_EQ(player->transform().parent(), seating->homeParent.get());
        EXPECT_FALSE(rigidbody->isKinematic());
        EXPECT_FALSE(body->playerCollider->isTrigger());
        EXPECT_TRUE(triggerRelay->enabled());
        EXPECT_TRUE(hub->mainHud->activeSelf());
        EXPECT_FALSE(hub->seatHud->activeSelf());
    }

    // Initialised before the constructor's body runs, so MakeRide can already take action
    // references from it.
    std::shared_ptr<engine::InputActionAsset> rideAsset =
        engine::InputActionAsset::Parse(kSeatRideActions, "ride");
    engine::Ref<test::Prioritised<RideSeatState>> seating;
    engine::Ref<PlayerTriggerRelay> triggerRelay;
    engine::Ref<SceneReferences> hub;
    engine::Ref<SplineRide> ride;
    engine::Ref<engine::BoxCollider> rideCollider;
};

// One row of the mounting table: the first four flags set up the ride and the player's steps, the
// last two are the expected results. promptShown is judged right after entering, before any
// leaving, and mounts after one further frame.
struct MountCase {
    const char* name;
    bool startByItself;
    bool alreadyRiding;
    bool leaveBeforeInteract;
    bool interact;
    bool promptShown;
    bool mounts;
};

class RideMountTest : public RideSeatStateTest, public testing::WithParamInterface<MountCase> {};

TEST_P(RideMountTest, MountsOnlyAStillRideWhileInItsTrigger) {
    const MountCase& mount = GetParam();
    // Authored in the scene: the level loads with the flag set.
    ride->startByItself = mount.startByItself;
    WakeAndSettle();
    ASSERT_FALSE(ride->riding()) << "a ride waits for its rider, also one that starts by itself";
    // Set only after settling, because the check above demands a ride that is still waiting.
    if (mount.alreadyRiding)
        ride->SetRiding(true);
    EnterRide();
    EXPECT_EQ(ride->promptObject->activeSelf(), mount.promptShown);
    if (mount.leaveBeforeInteract)
        seating->OnTriggerExit(*rideCollider);
    if (mount.interact)
        Tap(Key::F);
    world.Step();
    EXPECT_EQ(Current() == seating, mount.mounts);
    EXPECT_EQ(Seated(), mount.mounts);
}

// The second and third rows differ only in the key press, so the press alone decides the mount.
// The last row shows the prompt and yet does not mount, as the player leaves before pressing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RideMountTest,
    testing::Values(MountCase{"starting by itself", true, false, false, false, false, true},
                    MountCase{"by interact", false, false, false, true, true, true},
                    MountCase{"not without interact", false, false, false, false, true, false},
                    MountCase{"already riding", false, true, false, true, false, false},
                    MountCase{"after leaving the trigger", false, false, true, true, true, false}),
    test::CaseName());

TEST_F(RideSeatStateTest, TheActionPromptShowsOncePerCandidateAndHidesWithoutOne) {
    WakeAndSettle();
    EnterRide();
    world.Step();
    EXPECT_TRUE(hub->actionButton->gameObject().activeSelf());
    hub->actionButton->gameObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(hub->actionButton->gameObject().activeSelf()) << "shown once, not every frame";
    // Switched on by hand again, since otherwise the last check would pass without the state
    // hiding anything.
    hub->actionButton->gameObject().SetActive(true);
    seating->OnTriggerExit(*rideCollider);
    world.Step();
    EXPECT_FALSE(hub->actionButton->gameObject().activeSelf());
}

TEST_F(RideSeatStateTest, SeatedThePlayerSitsOnTheSeatWithTheRideHud) {
    WakeAndSettle();
    MountByInteract();
    EXPECT_TRUE(Seated());
    test::ExpectNear(player->transform().localPosition(), Vector3::zero());
    EXPECT_FALSE(triggerRelay->enabled()) << "no water is detected while riding";
    EXPECT_FALSE(hub->mainHud->activeSelf());
    EXPECT_TRUE(hub->seatHud->activeSelf());
    EXPECT_TRUE(ride->riding());
    EXPECT_FALSE(Acts());
}

TEST_F(RideSeatStateTest, TheRidesEndThrowsThePlayerOntoTheExitPointAndRemembersIt) {
    WakeAndSettle();
    MountByInteract();
    world.StepSeconds(0.2);
    // No frame is stepped between this call and the checks below, so the dismount has to be
    // complete when Invoke returns.
    ride->finishedEvent.Invoke();
    EXPECT_NE(Current(), seating);
    ExpectDismounted();
    EXPECT_EQ(seating->candidate(), nullptr);
    // The fallback of -1 tells a stored 0, as on the y axis, from a key that was never written.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(RideSeatState::ExitKey(0), -1.0f), 5.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(RideSeatState::ExitKey(1), -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(RideSeatState::ExitKey(2), -1.0f), 4.0f);
    world.StepSeconds(RideSeatState::kExitJumpSeconds * 0.5);
    EXPECT_GT(player->transform().position().y, 5.0f) << "a high jump";
    // The extra 0.05 s covers rounding to whole frames before the landing is measured.
    world.StepSeconds(RideSeatState::kExitJumpSeconds * 0.5 + 0.05);
    EXPECT_NEAR(player->transform().position().x, 5.0f, 0.2f);
    EXPECT_NEAR(player->transform().position().z, 4.0f, 0.2f);
}

TEST_F(RideSeatStateTest, WithoutAnExitPointThePlayerIsLeftWhereItIsAndNothingIsRemembered) {
    ride->exitPoint = nullptr;
    WakeAndSettle();
    MountByInteract();
    world.StepSeconds(0.2);
    const Vector3 seatedAt = player->transform().position();
    ride->finishedEvent.Invoke();
    ExpectDismounted();
    // The parent has changed from the seat to the home object, so this holds only if the world
    // position is kept across the change.
    test::ExpectNear(player->transform().position(), seatedAt);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RideSeatState::ExitKey(0)));
}

TEST_F(RideSeatStateTest, AReplacedRideStopsAndGivesThePlayerBackWithoutTheExitJump) {
    WakeAndSettle();
    MountByInteract();
    world.StepSeconds(0.2);
    seating->ForceDeactivate();
    EXPECT_NE(Current(), seating);
    EXPECT_FALSE(ride->riding());
    EXPECT_FALSE(seating->seated());
    ExpectDismounted();
    // The ride does have an exit point here, so the missing key shows that being replaced skips
    // the exit altogether.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RideSeatState::ExitKey(0)));
    ride->finishedEvent.Invoke();
    EXPECT_TRUE(player->activeSelf()) << "the ride's end no longer concerns the player";
}

}  // namespace
}  // namespace brenloch
