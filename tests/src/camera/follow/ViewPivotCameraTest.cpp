/*
 * Tests a pivot that follows a target, turns by look actions and carries a camera child that can
 * be sent elsewhere and brought back. The fixture builds the pivot, child and optional look
 * actions together, before the pivot wakes. Key events and world steps then drive the turning and
 * following, while direct calls start the camera moves, which run as tweens over the following
 * frames. The last test covers the look actions themselves, which are on only while their
 * component is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionProperty.h"
#include "platform/input/devices/ControlPath.h"
#include "platform/tween/TweenManager.h"
#include "src/camera/follow/LookActionPair.h"
#include "src/camera/follow/ViewPivotCamera.h"
#include "tests/src/camera/follow/CameraWorld.h"

namespace {

using brenloch::LookActionPair;
using brenloch::ViewPivotCamera;
using brenloch::test::camera::CameraTest;
using brenloch::test::camera::KeyAxisAction;
using brenloch::test::camera::MakeComponent;
using brenloch::test::camera::MakeObject;
using engine::InputEvent;
using engine::Key;
using engine::Quaternion;
using engine::Vector3;

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Angle(a, b);
}

// A target that moves along x by one unit in every Update.
class Walker : public engine::MonoBehaviour {
public:
    void Update() override { transform().SetPosition(transform().position() + Vector3(1, 0, 0)); }
};

// Holds one camera child at a time: a second MakePivot call in the same test would make
// cameraTransform() refer to the newer child.
class ViewPivotCameraTest : public CameraTest {
protected:
    // A pivot following `target`, carrying a camera child at local (0, 2, -5) pitched down by 10 degrees,
    // with look actions on A/D (yaw) and S/W (pitch) when `withLook`.
    engine::Ref<ViewPivotCamera> MakePivot(const engine::Ref<engine::GameObject>& target,
                                           bool withLook = true,
                                           const std::function<void(ViewPivotCamera&)>& setup = {}) {
        cameraObject_ = MakeObject("Camera", {0, 0, 0});
        return MakeComponent<ViewPivotCamera>("Pivot", {0, 0, 0}, [&](ViewPivotCamera& pivot) {
            // The child gets its parent and start pose before the pivot wakes, so the pivot does
            // not run a frame with the camera anywhere else. ReturnCamera is later checked against
            // this same pose.
            cameraObject_->transform().SetParent(&pivot.transform(), false);
            cameraObject_->transform().SetLocalPosition(kStartLocalPosition);
            cameraObject_->transform().SetLocalRotation(kStartLocalRotation);
            pivot.followTarget = &target->transform();
            pivot.cameraObject = &cameraObject_->transform();
            if (withLook) {
                // The pair goes on the pivot's own object, and its actions are filled in while
                // that object is still inactive, so they are complete when it wakes.
                auto look = pivot.gameObject().AddComponent<LookActionPair>();
                look->horizontalLookAction = KeyAxisAction("LookX", "<Keyboard>/a", "<Keyboard>/d");
                look->verticalLookAction = KeyAxisAction("LookY", "<Keyboard>/s", "<Keyboard>/w");
            }
            if (setup) {
                setup(pivot);
            }
        });
    }
    engine::Transform& cameraTransform() const { return cameraObject_->transform(); }

    static constexpr Vector3 kStartLocalPosition{0, 2, -5};
    const Quaternion kStartLocalRotation = Quaternion::Euler(10, 0, 0);

private:
    engine::Ref<engine::GameObject> cameraObject_;
};

TEST_F(ViewPivotCameraTest, LookActionsTurnAtTheirRatesAndThePitchStaysWithinItsLimits) {
    auto target = MakeObject("Target", {0, 0, 0});
    auto pivot = MakePivot(target, true, [](ViewPivotCamera& p) {
        p.yawSpeed = 120;
        p.pitchSpeed = 60;
        p.minimumPitch = -20;
        p.maximumPitch = 45;
    });
    // Pitch and yaw are the totals expected after the step, not the change it makes, so the order
    // of the steps matters.
    struct Step {
        Key key;
        int frames;
        float pitch;
        float yaw;
    };
    // At 60 frames per second: W lowers the pitch (it is subtracted), S raises it, D turns right.
    const std::vector<Step> steps = {
        {Key::D, 30, 0, 60},   {Key::A, 15, 0, 30},   {Key::W, 12, -12, 30},
        {Key::W, 30, -20, 30}, {Key::S, 120, 45, 30},
    };
    for (const auto& [key, frames, pitch, yaw] : steps) {
        engine::InputSystem::QueueEvent(InputEvent::KeyDown(key));
        world.Step(frames);
        engine::InputSystem::QueueEvent(InputEvent::KeyUp(key));
        // This extra step lets the release take effect, so each key counts for exactly its number
        // of frames and the next one starts alone.
        world.Step();
        EXPECT_LT(AngleBetween(pivot->transform().rotation(), Quaternion::Euler(pitch, yaw, 0)), 0.05f)
            << engine::KeyName(key) << " to pitch " << pitch << ", yaw " << yaw;
    }
}

TEST_F(ViewPivotCameraTest, WithoutALookActionPairItDoesNotTurnButStillFollows) {
    auto target = MakeObject("Target", {3, 1, 2});
    auto pivot = MakePivot(target, false, [](ViewPivotCamera& p) { p.yawSpeed = 100; });
    engine::InputSystem::QueueEvent(InputEvent::KeyDown(Key::D));
    world.Step(10);
    // Calling the look step directly must be harmless too when there is no pair to read from. D is
    // still held at this point, so a turn would show.
    pivot->ApplyLook();
    EXPECT_EQ(pivot->transform().rotation(), Quaternion::identity());
    EXPECT_EQ(pivot->transform().position(), Vector3(3, 1, 2));
}

TEST_F(ViewPivotCameraTest, ThePivotIsOnItsMovingTargetInEveryFrameAfterTheTargetMoved) {
    auto target = MakeObject("Target", {0, 0, 0});
    auto pivot = MakePivot(target);
    // The walker updates after the pivot: only a placement after Update keeps up with it.
    target->AddComponent<Walker>();
    for (int frame = 1; frame <= 5; ++frame) {
        world.Step();
        // The walker has moved by one unit per frame, so x must equal the frame number. A pivot
        // placed before the walker's update would be one unit behind.
        EXPECT_EQ(pivot->transform().position(), Vector3(static_cast<float>(frame), 0, 0)) << frame;
    }
}

TEST_F(ViewPivotCameraTest, ReturnCameraGoesBackToTheStartPoseNotToThePoseBeforeTheLastMove) {
    auto target = MakeObject("Target", {0, 0, 0});
    auto pivot = MakePivot(target);
    world.Step();

    const Quaternion faceLeft = Quaternion::Euler(0, -90, 0);
    // This target pose is in world space, while the next move takes a local one. Two moves with
    // different goals are needed to tell the start pose from the pose before the last move.
    pivot->MoveCameraTo({5, 5, 5}, faceLeft);
    world.StepSeconds(0.25);
    EXPECT_LT(Vector3::Distance(cameraTransform().position(), {5, 5, 5}), 1e-4f);
    EXPECT_LT(AngleBetween(cameraTransform().rotation(), faceLeft), 0.01f);

    pivot->MoveCameraToLocal({1, 1, 1}, Quaternion::Euler(0, 30, 0));
    world.StepSeconds(0.25);
    EXPECT_LT(Vector3::Distance(cameraTransform().localPosition(), {1, 1, 1}), 1e-4f);

    pivot->ReturnCamera();
    // A quarter of a second is enough for a whole move, so the comparison sees the final pose and
    // not a point on the way.
    world.StepSeconds(0.25);
    EXPECT_LT(Vector3::Distance(cameraTransform().localPosition(), kStartLocalPosition), 1e-4f);
    EXPECT_LT(AngleBetween(cameraTransform().localRotation(), kStartLocalRotation), 0.01f);
}

TEST_F(ViewPivotCameraTest, MovingToATransformTakesItsPoseOfThatMoment) {
    auto target = MakeObject("Target", {0, 0, 0});
    auto pivot = MakePivot(target);
    auto marker = MakeObject("Marker", {-3, 4, 8});
    marker->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    pivot->MoveCameraToTransform(&marker->transform());
    // The marker jumps away before a single frame has run. The camera must still arrive at (-3, 4,
    // 8), so the pose has to be read during the call and not while the tween runs.
    marker->transform().SetPosition({100, 100, 100});
    world.StepSeconds(0.25);
    EXPECT_LT(Vector3::Distance(cameraTransform().position(), {-3, 4, 8}), 1e-4f);
    EXPECT_LT(AngleBetween(cameraTransform().rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
}

TEST_F(ViewPivotCameraTest, EveryMoveAddsAMoveAndARotationTweenAndKillsNone) {
    auto target = MakeObject("Target", {0, 0, 0});
    auto pivot = MakePivot(target);
    world.Step();
    auto& tweens = engine::TweenManager::Main();
    // The count comes from the shared main manager, so the test compares against this starting
    // value and does not assume zero.
    const int before = tweens.ActiveCount();
    pivot->MoveCameraTo({5, 0, 0}, Quaternion::identity());
    EXPECT_EQ(tweens.ActiveCount(), before + 2);
    // Three frames are only 0.05 s, so the first two tweens are still running when the return adds
    // its own two.
    world.Step(3);
    pivot->ReturnCamera();
    EXPECT_EQ(tweens.ActiveCount(), before + 4);
    world.Step();
    // The count is taken again after a frame, so that older tweens dropped during an update would
    // be noticed as well.
    EXPECT_EQ(tweens.ActiveCount(), before + 4);
    world.StepSeconds(0.25);
    EXPECT_EQ(tweens.ActiveCount(), before);
}

TEST_F(ViewPivotCameraTest, TheLookActionsAreOnWhileThePairIsEnabled) {
    auto target = MakeObject("Target", {0, 0, 0});
    auto pivot = MakePivot(target);
    auto look = pivot->GetComponent<LookActionPair>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->horizontalLookAction.action()->enabled());
    EXPECT_TRUE(look->verticalLookAction.action()->enabled());
    engine::InputSystem::QueueEvent(InputEvent::KeyDown(Key::A));
    world.Step();
    // A is the negative key of the horizontal pair and gives -1. The vertical action has its own
    // keys and must stay at 0.
    EXPECT_EQ(look->ReadHorizontal(), -1.0f);
    EXPECT_EQ(look->ReadVertical(), 0.0f);
    // Disabling the component alone, with its object still active, has to turn both actions off.
    look->SetEnabled(false);
    EXPECT_FALSE(look->horizontalLookAction.action()->enabled());
    EXPECT_FALSE(look->verticalLookAction.action()->enabled());
}

}  // namespace
