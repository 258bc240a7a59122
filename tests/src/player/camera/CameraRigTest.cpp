/*
 * Steps a camera rig through scripted key presses in frames of 0.05 s and checks its yaw, pitch,
 * pivot and connected cameras. Looking and turning change the angles directly, while walking with
 * the look input at rest lets the yaw drift towards the player's facing. The recentring tests
 * count frames against two waits, one for moving and one for looking. A rig takes its starting
 * angles and pivot position when it wakes, so fields that matter to setup go through the callback
 * of MakeRig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/OrbitAxes.h"
#include "platform/render/camera/VirtualCamera.h"
#include "tests/src/player/camera/CameraRigFixture.h"

namespace {

using brenloch::CameraRig;
using brenloch::test::rig::CameraRigTest;
using brenloch::test::rig::kLookRight;
using brenloch::test::rig::kLookUp;
using brenloch::test::rig::kTurn;
using brenloch::test::rig::kWalk;
using engine::InputEvent;
using engine::Quaternion;
using engine::Vector3;

// The player faces 90 degrees away from the rig's yaw of 0, inside the recentre range.
class RecentreTest : public CameraRigTest {
protected:
    // The rig is a member and is made before this body runs, so it wakes with a yaw of 0 and the
    // player turns away afterwards.
    RecentreTest() { Face(90.0f); }
    engine::Ref<CameraRig> rig = MakeRig();
};

TEST_F(RecentreTest, WalkingTurnsTheYawOnlyAfterAQuarterSecond) {
    Frames(1.0, *rig);  // the look input has long been idle
    Frame({InputEvent::KeyDown(kWalk)});
    // The key press already used one frame. Index 2 is therefore the fourth walking frame, 4 x
    // 0.05 = 0.2 s, and the last of the eight is the ninth, 0.45 s.
    const auto yaws = Frames(0.4, *rig);

    EXPECT_EQ(yaws[2], 0.0f) << "0.2 s of walking";
    EXPECT_GT(yaws.back(), 0.0f) << "0.45 s of walking";
}

TEST_F(RecentreTest, TheYawWaitsForLookInputToRestForAThirdOfASecondAndLookingRestartsTheWait) {
    rig->lookSensitivity = 0.0f;  // looking counts as active but does not turn
    Frame({InputEvent::KeyDown(kWalk), InputEvent::KeyDown(kLookRight)});
    Frames(1.0, *rig);
    EXPECT_EQ(rig->yaw(), 0.0f) << "looking the whole time";

    Frame({InputEvent::KeyUp(kLookRight)});
    // The release frame counts as well: index 4 is six frames or 0.3 s after the look ended, just
    // short of a third of a second, and the last is eleven frames or 0.55 s.
    auto yaws = Frames(0.5, *rig);
    EXPECT_EQ(yaws[4], 0.0f) << "0.3 s after the look ended";
    EXPECT_GT(yaws.back(), 0.0f) << "0.55 s after";

    const float turned = rig->yaw();
    Frame({InputEvent::KeyDown(kLookRight)});
    Frame({InputEvent::KeyUp(kLookRight)});
    // Release frame plus five more make 0.3 s, still inside the wait. The exact match also shows
    // that recentring stopped in the very frame the new look began.
    yaws = Frames(0.25, *rig);
    EXPECT_EQ(yaws.back(), turned) << "a new look restarts the wait";
}

TEST_F(RecentreTest, ReleasingTheStickRestartsTheMoveWait) {
    Frame({InputEvent::KeyDown(kWalk)});
    Frames(0.2, *rig);
    Frame({InputEvent::KeyUp(kWalk)});
    Frame({InputEvent::KeyDown(kWalk)});
    // The two walks last 0.25 s and 0.2 s. A wait that added them up would have ended by now, so a
    // yaw of 0 proves that the release reset it.
    const auto yaws = Frames(0.15, *rig);
    EXPECT_EQ(yaws.back(), 0.0f);
}

TEST_F(RecentreTest, TheYawStopsTwentyDegreesShortOfTheFacingAndThePitchReturnsToRest) {
    Frame({InputEvent::KeyDown(kLookUp)});
    Frame({InputEvent::KeyUp(kLookUp)});
    const float lookedPitch = rig->pitch();
    // Without a pitch away from 0 the final pitch check would pass for no reason, so the test
    // stops here if looking had no effect.
    ASSERT_LT(lookedPitch, 0.0f);
    Frame({InputEvent::KeyDown(kWalk)});
    const auto yaws = Frames(30.0, *rig);

    EXPECT_NEAR(yaws.back(), 70.0f, 0.5f);
    // The target is the facing less the dead band, 90 - 20 = 70. Checking the largest yaw of the
    // whole run rules out an overshoot that settles back later.
    EXPECT_LE(*std::max_element(yaws.begin(), yaws.end()), 70.0f);
    EXPECT_NEAR(rig->pitch(), 0.0f, 0.05f);
}

TEST_F(CameraRigTest, AFacingInsideTheDeadBandOrFurtherThanTheMaximumTurnsNothing) {
    // The yaw is 0, so each facing is also the angle between the two. 15 and -20 lie in the dead
    // band, with -20 exactly on its edge; 130 and -170 are beyond the maximum, one on each side.
    for (const float facing : {15.0f, -20.0f, 130.0f, -170.0f}) {
        SCOPED_TRACE(facing);
        Face(facing);
        auto rig = MakeRig();
        Frame({InputEvent::KeyDown(kWalk)});
        Frames(3.0, *rig);
        EXPECT_EQ(rig->yaw(), 0.0f);
        // W is released and the rig destroyed so that the next round starts its waits from nothing
        // and no old rig moves the shared pivot.
        Frame({InputEvent::KeyUp(kWalk)});
        engine::Object::DestroyImmediate(rig->gameObject());
    }
}

TEST_F(CameraRigTest, TimeScaleZeroFreezesThePivotTheAnglesAndBothTransforms) {
    auto orbit = engine::GameObject::Create("Orbit");
    auto axes = orbit->AddComponent<engine::OrbitAxes>();
    auto rig = MakeRig([&](CameraRig& r) {
        r.followSpeed = 10.0f;
        r.turnSpeed = 90.0f;
        r.orbitAxes = axes;
    });
    Frame();
    // The player is moved away before the freeze, so a pivot that kept following would visibly
    // leave its place.
    player->transform().SetPosition({10, 0, 0});
    engine::Time::SetTimeScale(0.0f);
    const Vector3 pivotBefore = pivot->transform().position();
    const Quaternion rotationBefore = rig->transform().rotation();

    // Look deltas are not multiplied by the frame time, so a frame time of 0 would not hold them
    // back by itself as it does for the turn rate. The rig has to ignore them while time stands
    // still.
    Frame({InputEvent::KeyDown(kLookRight), InputEvent::KeyDown(kTurn), InputEvent::KeyDown(kLookUp)});
    Frames(0.5, *rig);
    Frame({InputEvent::KeyUp(kLookRight), InputEvent::KeyUp(kTurn), InputEvent::KeyUp(kLookUp)});

    EXPECT_EQ(pivot->transform().position(), pivotBefore);
    EXPECT_EQ(rig->yaw(), 0.0f);
    EXPECT_EQ(rig->pitch(), 0.0f);
    EXPECT_EQ(rig->transform().rotation(), rotationBefore);
    EXPECT_EQ(axes->horizontalAxis, 0.0f);

    engine::Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(rig->yaw(), 0.0f) << "the look released during the pause is not caught up";
    EXPECT_GT(pivot->transform().position().x, pivotBefore.x);
}

TEST_F(CameraRigTest, ThePivotCoversTheFollowFactorOfTheRemainingDistancePerFrame) {
    // The share covered is the follow speed times 0.05 s, limited to 1. Speed 10 gives 0.5 and
    // moves 5 of the 10 units, 20 gives 1 and arrives, and 100 would give 5 but stops at the
    // target too.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {10.0f, 5.0f}, {20.0f, 10.0f}, {100.0f, 10.0f}};
    for (const auto& [followSpeed, expectedX] : cases) {
        SCOPED_TRACE(followSpeed);
        // Back to the origin before the new rig is made, because its setup moves the pivot to
        // wherever the player stands.
        player->transform().SetPosition({0, 0, 0});
        auto rig = MakeRig([speed = followSpeed](CameraRig& r) { r.followSpeed = speed; });
        EXPECT_EQ(pivot->transform().position(), Vector3(0, 0, 0)) << "setup puts the pivot on the target";
        player->transform().SetPosition({10, 0, 0});
        Frame();
        EXPECT_NEAR(pivot->transform().position().x, expectedX, 1e-4f);
        engine::Object::DestroyImmediate(rig->gameObject());
    }
}

TEST_F(CameraRigTest, LookDeltasTurnOncePerFrameAndTheTurnAxisIsARate) {
    auto rig = MakeRig([](CameraRig& r) {
        r.lookSensitivity = 2.0f;
        r.turnSpeed = 100.0f;
    });
    Frame({InputEvent::KeyDown(kLookRight), InputEvent::KeyDown(kLookUp)});
    EXPECT_FLOAT_EQ(rig->yaw(), 2.0f);
    EXPECT_FLOAT_EQ(rig->pitch(), -2.0f);
    Frame({InputEvent::KeyUp(kLookRight), InputEvent::KeyUp(kLookUp), InputEvent::KeyDown(kTurn)});
    // The look adds 1 x 2 = 2 degrees once, whatever the frame time. The turn axis adds 1 x 100 x
    // 0.05 = 5 degrees in its frame, for 7 in all.
    EXPECT_FLOAT_EQ(rig->yaw(), 2.0f + 100.0f * static_cast<float>(kFrame));
    Frame({InputEvent::KeyUp(kTurn)});
    EXPECT_FLOAT_EQ(rig->yaw(), 2.0f + 100.0f * static_cast<float>(kFrame)) << "canceled stores 0";
}

TEST_F(CameraRigTest, AYawOf540WritesMinus180IntoTheOrbitAxis) {
    auto orbit = engine::GameObject::Create("Orbit");
    auto axes = orbit->AddComponent<engine::OrbitAxes>();
    auto rig = MakeRig([&](CameraRig& r) {
        // One frame of looking at full deflection then turns the rig by 540 degrees at once.
        r.lookSensitivity = 540.0f;
        r.autoRecentre = false;
        r.orbitAxes = axes;
    });
    Frame({InputEvent::KeyDown(kLookRight)});

    EXPECT_FLOAT_EQ(rig->yaw(), 540.0f);
    // The rig keeps its yaw unwrapped while the axis receives it wrapped: 540 less 360 is 180,
    // which is written as -180, so the upper end of the range is excluded. The rotation is
    // compared by angle, as both values mean the same direction.
    EXPECT_FLOAT_EQ(axes->horizontalAxis, -180.0f);
    EXPECT_LT(Quaternion::Angle(rig->transform().rotation(), Quaternion::Euler(0, 180, 0)), 0.01f);
}

TEST_F(CameraRigTest, SetupTakesTheAnglesFromTheRigsRotationWithinThePitchLimits) {
    // The pitch of 80 is cut to the fixture's maximum of 60, and the yaw of 300 is taken as the
    // equal signed angle, 300 - 360 = -60.
    auto rig = MakeRig([](CameraRig& r) { r.transform().SetEulerAngles({80.0f, 300.0f, 0.0f}); });
    EXPECT_FLOAT_EQ(rig->pitch(), 60.0f);
    EXPECT_NEAR(rig->yaw(), -60.0f, 1e-3f);
}

// Where the virtual camera sits: under the rig, beside it under the scene root, or nowhere.
struct VirtualCameraCase {
    const char* name;
    bool underRig;
    bool underRoot;
};

class VirtualCameraTest : public CameraRigTest, public ::testing::WithParamInterface<VirtualCameraCase> {};

TEST_P(VirtualCameraTest, SetupFindsTheVirtualCameraAndItsOrbitAxesAndTheSnapCutsToTheAngles) {
    const VirtualCameraCase& c = GetParam();
    auto root = engine::GameObject::Create("Root");
    auto framing = engine::GameObject::Create("Framing");
    // The object stays inactive, so the search during setup has to find components on inactive
    // objects as well.
    framing->SetActive(false);
    auto virtualCamera = framing->AddComponent<engine::VirtualCamera>();
    auto axes = framing->AddComponent<engine::OrbitAxes>();
    auto rig = MakeRig([&](CameraRig& r) {
        r.transform().SetParent(&root->transform());
        r.transform().SetEulerAngles({10.0f, 30.0f, 0.0f});
        // The parent is chosen inside the callback, before the rig wakes, because the search runs
        // during setup.
        if (c.underRig)
            framing->transform().SetParent(&r.transform());
        else if (c.underRoot)
            framing->transform().SetParent(&root->transform());
    });
    Frame();

    const bool found = c.underRig || c.underRoot;
    EXPECT_EQ(rig->virtualCamera, found ? virtualCamera : nullptr);
    EXPECT_EQ(rig->orbitAxes, found ? axes : nullptr);
    // The snap marks the camera's previous state as invalid, which makes it cut instead of blend.
    // A camera that was not found keeps its valid state and its axes at 0.
    EXPECT_EQ(virtualCamera->previousStateValid(), !found);
    EXPECT_FLOAT_EQ(axes->horizontalAxis, found ? 30.0f : 0.0f);
    EXPECT_NEAR(axes->verticalAxis, found ? 10.0f : 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Places, VirtualCameraTest,
                         ::testing::Values(VirtualCameraCase{"UnderTheRig", true, false},
                                           VirtualCameraCase{"UnderTheRoot", false, true},
                                           VirtualCameraCase{"Nowhere", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRigTest, SetFieldOfViewWritesTheCamerasThatExist) {
    auto rig = MakeRig();
    rig->SetFieldOfView(45.0f);
    EXPECT_EQ(world.log().entries().size(), 0u) << "neither camera: nothing happens";

    auto framing = engine::GameObject::Create("Framing");
    // Both cameras are assigned after the rig woke, so the setter must read the fields at the time
    // of the call.
    rig->camera = framing->AddComponent<engine::Camera>();
    rig->virtualCamera = framing->AddComponent<engine::VirtualCamera>();
    rig->SetFieldOfView(45.0f);
    EXPECT_EQ(rig->camera->fieldOfView(), 45.0f);
    EXPECT_EQ(rig->virtualCamera->lens.fieldOfView, 45.0f);
}

TEST_F(CameraRigTest, AMissingRequiredReferenceIsLoggedAsANullReferenceEveryFrame) {
    const struct {
        const char* name;
        // A lambda without captures converts to this plain function pointer. MakeRig calls it
        // after filling in the references and before activation, so the rig wakes with one of them
        // missing.
        void (*clear)(CameraRig&);
    } cases[] = {
        {"look input", [](CameraRig& r) { r.lookInput = nullptr; }},
        {"follow target", [](CameraRig& r) { r.followTarget = nullptr; }},
        {"pivot", [](CameraRig& r) { r.pivot = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.log().Clear();
        auto rig = MakeRig(c.clear);
        Frame();
        Frame();
        // Two frames must bring at least two entries, so the error repeats instead of showing
        // once. The log is cleared at the top of each round to keep earlier cases out of the
        // count.
        EXPECT_GE(world.log().Count(engine::LogLevel::Exception), 2u);
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Exception, "missing or has been destroyed"));
        engine::Object::DestroyImmediate(rig->gameObject());
    }
}

}  // namespace
