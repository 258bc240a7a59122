/*
 * Checks the touch camera controller, from its bounds and helper sums up to whole gestures, taps
 * and desktop controls. Each test builds a fresh scene whose camera object is still inactive, so
 * settings made before Start are in place when the object wakes and runs its first frame. After
 * that a test either calls the controller directly or feeds it replay text through Play, where
 * touches and keys that were not lifted stay down for the next call. Expected values follow from
 * the scene's geometry, 10 world units over 1080 pixels of height in the orthographic view, and
 * from 60 frames per second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Ray.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "tests/src/camera/touch/TouchCameraScene.h"

using brenloch::PlaneAxes;
using brenloch::test::TouchCameraScene;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

namespace {

// Area settings and the limits for the camera's position that ComputeBounds must derive from them.
struct BoundsCase {
    const char* name;
    Vector2 areaMin;
    Vector2 areaMax;
    bool useAreaAsBounds;
    Vector2 boundsMin;
    Vector2 boundsMax;
};

TEST(TouchCameraBounds, KeepTheScreenEdgesOverTheArea) {
    // The orthographic view reaches about 8.89 units to each side and 5 up and down, so the second
    // case pulls the limits of 20 in to 11.11 on x and 15 on y, where the view's edge meets the
    // area's edge. The last two areas are too small for that and get 5 units to either side of
    // their centre: the centre (11, 0.5) gives 6 to 16 on x and -4.5 to 5.5 on y.
    const BoundsCase cases[] = {
        {"area as bounds", {-20, -20}, {20, 20}, true, {-20, -20}, {20, 20}},
        {"edges inside the area",
         {-20, -20},
         {20, 20},
         false,
         {TouchCameraScene::kHalfWidth - 20, -15},
         {20 - TouchCameraScene::kHalfWidth, 15}},
        {"area narrower than twice the overshoot", {-1, -1}, {1, 1}, false, {-5, -5}, {5, 5}},
        {"off-centre tiny area", {10, 0}, {12, 1}, false, {6, -4.5f}, {16, 5.5f}},
    };
    for (const BoundsCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TouchCameraScene scene;
        scene.Start();
        auto& controller = *scene.controller;
        controller.areaMin = testCase.areaMin;
        controller.areaMax = testCase.areaMax;
        controller.useAreaAsBounds = testCase.useAreaAsBounds;
        // The limits are stored, and writing the area fields does not refresh them, so they are
        // computed again before they are read.
        controller.ComputeBounds();
        EXPECT_NEAR(controller.boundsMin().x, testCase.boundsMin.x, 1e-3f);
        EXPECT_NEAR(controller.boundsMin().y, testCase.boundsMin.y, 1e-3f);
        EXPECT_NEAR(controller.boundsMax().x, testCase.boundsMax.x, 1e-3f);
        EXPECT_NEAR(controller.boundsMax().y, testCase.boundsMax.y, 1e-3f);
    }
}

TEST(TouchCameraBounds, ARayAboveTheHorizonGivesTheFarPointAndOneError) {
    TouchCameraScene scene(TouchCameraScene::View::PerspectiveXZ);
    scene.Start();
    auto& controller = *scene.controller;
    // Points up at 45 degrees from a height of 10, so it can never meet the ground at height 0.
    const engine::Ray up({0, 10, 0}, Vector3(0, 1, 1).normalized());
    const Vector3 far = controller.RayToGround(up);
    // The fallback keeps the ray's horizontal direction, here +z, and lies on the ground at
    // maxRayDistance rather than at the end of the rising ray.
    EXPECT_NEAR(far.x, 0.0f, 1e-3f);
    EXPECT_NEAR(far.y, 0.0f, 1e-3f);
    EXPECT_NEAR(far.z, controller.maxRayDistance, 1e-1f);
    controller.RayToGround(up);
    // Two calls missed the ground but only one error is expected, so a view that shows the horizon
    // does not fill the log frame after frame.
    EXPECT_EQ(scene.world.log().Count(LogLevel::Error), 1u);
}

TEST(TouchCameraBounds, SettingTheGroundHeightMovesNoCamera) {
    TouchCameraScene scene(TouchCameraScene::View::PerspectiveXZ);
    scene.Start();
    auto& controller = *scene.controller;
    controller.areaMin = {-100, -100};
    controller.areaMax = {100, 100};
    controller.ComputeBounds();
    const Vector2 before = controller.boundsMin();
    // The camera's height over the ground falls from 10 to 5, which halves the patch it sees. The
    // lower limit is the area's minimum plus the view's reach on that side, so it drops, and it
    // must do so without another ComputeBounds call.
    controller.SetGroundHeight(5.0f);
    EXPECT_EQ(scene.cameraPosition(), Vector3(0, 10, 0));
    EXPECT_LT(controller.boundsMin().x, before.x) << "a nearer ground is seen over a smaller patch";
    EXPECT_NEAR(controller.RayToGround(engine::Ray({0, 10, 0}, {0, -1, 0})).y, 5.0f, 1e-4f);
}

TEST(TouchCameraCoasting, AFastCoastSlowsAtFullStrengthAndASlowOneBarely) {
    TouchCameraScene scene;
    scene.Start();
    scene.world.StepSeconds(1.0);
    auto& controller = *scene.controller;
    controller.SetCoastingVelocity({-50, 0});
    scene.world.Step();
    const float fastLoss = 50.0f - std::fabs(controller.coastingVelocity().x);
    controller.SetCoastingVelocity({-1, 0});
    scene.world.Step();
    const float slowLoss = 1.0f - std::fabs(controller.coastingVelocity().x);
    // A frame can take off 300 / 60 = 5 units per second, scaled by the curve at 1 - speed / 60. A
    // speed of 50 reads the curve near 0.17, where it is still close to full strength, and a speed
    // of 1 reads it near 0.98, where little is left.
    EXPECT_NEAR(fastLoss, 300.0f / 60.0f * controller.coastDecelerationCurve.Evaluate(1.0f - 50.0f / 60.0f),
                0.05f);
    EXPECT_GT(fastLoss, 4.0f);
    EXPECT_LT(slowLoss, fastLoss / 10.0f);
    EXPECT_GT(slowLoss, 0.0f);
}

TEST(TouchCameraCoasting, APressStopsItAndABoundStopsItPerAxis) {
    TouchCameraScene scene;
    scene.controller->areaMin = {-20, -20};
    scene.controller->areaMax = {20, 20};
    scene.Start();
    auto& controller = *scene.controller;
    controller.SetCoastingVelocity({-5, -5});
    scene.Play("frame 1 touch 1 began 900 500\nframe 2 touch 1 ended 900 500\n", 1);
    EXPECT_FALSE(controller.isCoasting()) << "a press stops coasting";
    scene.Play("", 3);

    // Just inside the edge band on x: coasting on toward +x stops on x at once and carries on along y.
    const float bandEdge = controller.boundsMax().x - controller.panOvershoot;
    // A negative velocity moves the camera toward positive x, since it follows the finger's
    // direction. At 30 units per second a frame covers about half a unit, so a start 0.01 short of
    // the band crosses it in the next step.
    controller.transform().SetPosition({bandEdge - 0.01f, 0, -10});
    controller.SetCoastingVelocity({-30, -30});
    scene.world.Step();
    EXPECT_EQ(controller.coastingVelocity().x, 0.0f);
    // One frame's slowing takes at most about 5 from the speed, so y is still beyond -20 unless
    // the stop on x wrongly reached it too.
    EXPECT_LT(controller.coastingVelocity().y, -20.0f);
    scene.world.StepSeconds(1.0);
    EXPECT_NEAR(scene.cameraPosition().x, bandEdge, 0.05f) << "sprung back into the band's inner edge";
}

TEST(TouchCameraPanning, ADragMovesTheCameraAgainstTheFingerAndCoastsOn) {
    TouchCameraScene scene;
    scene.Start();
    // The last move comes on frame 6, and the 24 frames after it let the smoothed camera catch up
    // with the resting finger.
    scene.Play(
        "frame 1 touch 1 began 900 500\nframe 3 touch 1 moved 1000 500\nframe 4 touch 1 moved 1100 500\n"
        "frame 5 touch 1 moved 1200 500\nframe 6 touch 1 moved 1300 500\n",
        30);
    // 400 pixels to the right at 10 / 1080 units each move the camera about 3.70 units to the
    // left.
    const float worldPerPixel = 10.0f / 1080.0f;
    EXPECT_NEAR(scene.cameraPosition().x, -400.0f * worldPerPixel, 0.05f) << "smoothed up to the finger";
    EXPECT_FALSE(scene.controller->isCoasting());
    const std::vector<Vector3>& recorded = scene.controller->recordedVelocities();
    // Must stop the test when the list is empty, because the mean below divides by its size.
    ASSERT_FALSE(recorded.empty());
    Vector3 sum;
    for (const Vector3& velocity : recorded)
        sum = sum + velocity;
    EXPECT_NEAR(scene.controller->MeanRecordedVelocity().x, sum.x / static_cast<float>(recorded.size()),
                1e-4f);
    EXPECT_NEAR(scene.controller->MeanRecordedVelocity().y, sum.y / static_cast<float>(recorded.size()),
                1e-4f);
    // The finger has rested for many frames, so a fresh move of 200 pixels right before the lift
    // gives the release a speed to coast with.
    scene.Play("frame 1 touch 1 moved 1500 500\nframe 2 touch 1 ended 1500 500\n", 3);
    EXPECT_TRUE(scene.controller->isCoasting());
    const float released = scene.cameraPosition().x;
    scene.Play("", 5);
    EXPECT_LT(scene.cameraPosition().x, released) << "coasting carries the pan on";
}

TEST(TouchCameraPinch, ZoomOvershootsTheRangeByAtMostTheOvershootAndSpringsBack) {
    TouchCameraScene scene;
    scene.Start();
    auto& controller = *scene.controller;
    // The gap between the fingers grows from 120 to 1720 pixels, more than fourteen times. That
    // asks for far more zoom than the range allows, so the zoom has to stop at the overshoot limit
    // for as long as both fingers stay down.
    scene.Play(
        "frame 1 touch 1 began 900 540\nframe 1 touch 2 began 1020 540\n"
        "frame 2 touch 1 moved 100 540\nframe 2 touch 2 moved 1820 540\n",
        40);
    EXPECT_TRUE(controller.isPinching());
    EXPECT_NEAR(controller.zoom(), controller.zoomMin - controller.zoomOvershoot, 1e-3f);
    // The fingers lift without moving, so the change back to zoomMin comes from the spring alone.
    scene.Play("frame 1 touch 1 ended 100 540\nframe 1 touch 2 ended 1820 540\n", 40);
    EXPECT_FALSE(controller.isPinching());
    EXPECT_NEAR(controller.zoom(), controller.zoomMin, 1e-3f);
}

TEST(TouchCameraPinch, WithoutTiltAPinchZoomsFromItsFirstFrameWithTiltOnlyAfterTheDecisionMovement) {
    for (const bool allowTilt : {false, true}) {
        SCOPED_TRACE(allowTilt ? "tilt allowed" : "tilt off");
        // Built anew for each setting, so that both runs start from a zoom of 5 and neither
        // inherits a pinch from the other.
        TouchCameraScene scene;
        scene.controller->allowTilt = allowTilt;
        scene.Start();
        // Each finger moves 5 pixels outward and the gap grows from 120 to 130. With tilt allowed
        // the same two fingers could also mean a tilt swipe, so the zoom waits until they have
        // moved enough to tell which it is.
        scene.Play(
            "frame 1 touch 1 began 900 540\nframe 1 touch 2 began 1020 540\n"
            "frame 2 touch 1 moved 895 540\nframe 2 touch 2 moved 1025 540\n",
            2);
        if (allowTilt)
            EXPECT_FLOAT_EQ(scene.controller->zoom(), 5.0f) << "10 pixels of movement decide nothing yet";
        else
            EXPECT_LT(scene.controller->zoom(), 5.0f);
    }
}

TEST(TouchCameraTilt, TiltStaysWithinItsRange) {
    TouchCameraScene scene(TouchCameraScene::View::PerspectiveXZ);
    scene.Start();
    auto& controller = *scene.controller;
    EXPECT_NEAR(controller.TiltAngle(controller.transform().right()), 90.0f, 1e-3f);
    // From 90 degrees, straight down, this would reach 30, but it is cut at tiltMin, which is 45.
    controller.Tilt(-60.0f);
    EXPECT_NEAR(controller.TiltAngle(controller.transform().right()), controller.tiltMin, 1e-2f);
    controller.Tilt(-10.0f);
    EXPECT_NEAR(controller.TiltAngle(controller.transform().right()), controller.tiltMin, 1e-2f);
    // Counts from the clamped angle, not from the sum of the requests: 45 + 20 = 65.
    controller.Tilt(20.0f);
    EXPECT_NEAR(controller.TiltAngle(controller.transform().right()), 65.0f, 1e-2f);
}

TEST(TouchCameraTilt, ACameraThatNeverPinchedSpringsItsTiltBackWithoutJumping) {
    TouchCameraScene scene(TouchCameraScene::View::PerspectiveXZ);
    scene.controller->allowTilt = true;
    scene.controller->tiltSpringBack = true;
    scene.controller->areaMin = {-100, -100};
    scene.controller->areaMax = {100, 100};
    scene.Start();
    auto& controller = *scene.controller;
    // Away from the origin a wrong pivot shows: tilting about the origin instead of the ground
    // under the screen centre would shift that ground point at once.
    controller.transform().SetPosition({21, 10, 0});
    controller.ComputeBounds();
    float largestStep = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const Vector3 before = controller.ScreenCentreGround();
        scene.world.Step();
        // Keeps the largest move of a single frame, so a jump is caught even if the camera later
        // returns to the same place.
        largestStep = std::max(largestStep, Vector3::Distance(before, controller.ScreenCentreGround()));
    }
    EXPECT_LT(largestStep, 0.1f) << "the ground under the screen centre stays put";
    EXPECT_NEAR(controller.ScreenCentreGround().x, 21.0f, 0.1f);
    EXPECT_NEAR(controller.TiltAngle(controller.cameraRight()),
                controller.tiltMax - controller.tiltSpringBackMargin, 0.2f);
}

TEST(TouchCameraHelpers, GroundDeltaTurnAngleAndTiltOverflow) {
    TouchCameraScene flat;
    flat.Start();
    // 108 pixels to the right and 108 down, at 10 / 1080 units per pixel, make 1 and -1.
    const Vector3 delta = flat.controller->GroundDelta({960, 540, 0}, {1068, 432, 0});
    EXPECT_NEAR(delta.x, 1.0f, 1e-3f);
    EXPECT_NEAR(delta.y, -1.0f, 1e-3f);
    EXPECT_NEAR(delta.z, 0.0f, 1e-3f);
    flat.controller->transform().Rotate({0, 0, 30});
    EXPECT_NEAR(flat.controller->turnAngle(), 30.0f, 1e-3f) << "about z over XY";
    EXPECT_EQ(flat.controller->cameraRight(), flat.controller->transform().right());

    TouchCameraScene down(TouchCameraScene::View::PerspectiveXZ);
    down.Start();
    auto& controller = *down.controller;
    // The result is the correction to add, pointing into the tilt range after the margin has
    // shrunk it from 45..90 to 50..85. So 90 degrees gives -5, 70 gives 0 and 45 gives 5.
    EXPECT_NEAR(controller.TiltOverflow(5.0f), -5.0f, 1e-2f) << "90 degrees is beyond 90 - 5";
    controller.Tilt(-20.0f);
    EXPECT_FLOAT_EQ(controller.TiltOverflow(5.0f), 0.0f);
    controller.Tilt(-30.0f);
    EXPECT_NEAR(controller.TiltOverflow(5.0f), 5.0f, 1e-2f) << "at tiltMin, short of 45 + 5";
    controller.transform().RotateAround(Vector3::zero(), Vector3::up(), 40.0f);
    EXPECT_NEAR(controller.turnAngle(), 40.0f, 1e-3f) << "about y over XZ";

    const Vector3 right = controller.cameraRight();
    const Vector3 pivot = controller.ScreenCentreGround();
    // Turning the transform directly goes past the clamp in Tilt and leaves the camera at 45 - 20
    // = 25 degrees, a state that TiltInto has to repair.
    controller.transform().RotateAround(pivot, right, -20.0f);
    ASSERT_LT(controller.TiltAngle(right), controller.tiltMin);
    controller.TiltInto(pivot, right);
    EXPECT_NEAR(controller.TiltAngle(right), controller.tiltMin, 1e-2f) << "tilted back to the range's edge";
    const Vector3 before = controller.transform().position();
    controller.TiltInto(pivot, right);
    EXPECT_LT(Vector3::Distance(controller.transform().position(), before), 1e-4f) << "inside: nothing";
}

TEST(TouchCameraHelpers, BoundsTestsThePlaneThroughTheOriginAndTheCentreRay) {
    TouchCameraScene scene;
    scene.controller->useAreaAsBounds = true;
    scene.controller->areaMin = {-10, -10};
    scene.controller->areaMax = {10, 10};
    // A ground height other than zero keeps two planes apart: IntersectOriginPlane must answer
    // with z = 0 and ScreenCentreGround with z = 3. With both at zero a mix-up would go unnoticed.
    scene.controller->groundHeight = 3.0f;
    scene.Start();
    auto& controller = *scene.controller;
    struct BoundsTestCase {
        const char* name;
        Vector3 position;
        Vector2 margin;
        bool within;
    };
    // The limits themselves count as inside, and a margin moves each of them inward. A margin of 1
    // leaves -9 to 9, so y = -9.5 is out while 9 is still in.
    const BoundsTestCase cases[] = {
        {"inside", {3, -4, -10}, {0, 0}, true},
        {"on the edge", {10, -10, -10}, {0, 0}, true},
        {"beyond x", {10.5f, 0, -10}, {0, 0}, false},
        {"inside but within the margin band", {0, -9.5f, -10}, {1, 1}, false},
        {"on the shrunk edge", {9, 9, -10}, {1, 1}, true},
    };
    for (const BoundsTestCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(controller.IsWithinBounds(testCase.position, testCase.margin), testCase.within);
        EXPECT_EQ(controller.IsBeyondBounds(testCase.position, testCase.margin), !testCase.within);
    }
    EXPECT_TRUE(controller.IsBeyondBounds({0, 10.5f, -10})) << "without a margin";

    // The ray starts at z = -10 and points away from the plane, so the meeting point lies 10 units
    // behind its start. It is treated as an endless line here, unlike in RayToGround, which falls
    // back to a far point.
    const Vector3 met = controller.IntersectOriginPlane(engine::Ray({1, 2, -10}, {0, 0, -1}));
    EXPECT_NEAR(Vector3::Distance(met, {1, 2, 0}), 0.0f, 1e-4f) << "the origin's plane, behind the ray too";
    const engine::Ray centre = controller.ScreenCentreRay();
    EXPECT_NEAR(Vector3::Distance(centre.direction(), controller.transform().forward()), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(controller.IntersectOriginPlane(centre), {0, 0, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(controller.ScreenCentreGround(), {0, 0, 3}), 0.0f, 1e-3f)
        << "the ground itself lies at its height";
}

TEST(TouchCameraHelpers, BoundsOverflowPointsBackInsideAndClearsTheAxesThatOverflow) {
    // The two flags are true for an axis that needs no correction.
    struct OverflowCase {
        const char* name;
        Vector3 position;
        Vector2 margin;
        Vector2 overflow;
        bool xFree;
        bool yFree;
    };
    TouchCameraScene scene;
    scene.controller->useAreaAsBounds = true;
    scene.controller->areaMin = {-10, -10};
    scene.controller->areaMax = {10, 10};
    scene.Start();
    // The overflow is what must be added to get back to the limit after the margin has pulled it
    // in: x = 12 against 10 gives -2, y = -8 against -5 gives 3, and x = -11 against -9 gives 2.
    const OverflowCase cases[] = {
        {"inside", {3, -4, -10}, {0, 0}, {0, 0}, true, true},
        {"beyond x only", {12, 4, -10}, {0, 0}, {-2, 0}, false, true},
        {"below y within the margin band", {0, -8, -10}, {5, 5}, {0, 3}, true, false},
        {"beyond both", {-11, 11, -10}, {1, 1}, {2, -2}, false, false},
    };
    for (const OverflowCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        brenloch::TouchCameraController::AxisFlags axes;
        const Vector2 overflow = scene.controller->BoundsOverflow(testCase.position, testCase.margin, axes);
        EXPECT_NEAR(overflow.x, testCase.overflow.x, 1e-4f);
        EXPECT_NEAR(overflow.y, testCase.overflow.y, 1e-4f);
        EXPECT_EQ(axes.x, testCase.xFree);
        EXPECT_EQ(axes.y, testCase.yFree);
    }
}

TEST(TouchCameraDesktop, TheWheelZoomsWithoutTouchesAndKeysNeedAModifier) {
    // Set before the scene exists, so the controller already finds a desktop player when it wakes.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    TouchCameraScene scene;
    scene.Start();
    auto& controller = *scene.controller;
    controller.zoomMax = 13.0f;
    // Starts below zoomMax, so a wheel that zoomed the wrong way would show instead of being
    // clamped.
    controller.SetZoom(8.0f);

    scene.Play("frame 1 mouse move 960 540\nframe 2 mouse scroll 0 120\n", 2);
    const float afterWheel = controller.zoom();
    EXPECT_LT(afterWheel, 8.0f) << "scrolling up zooms in";

    // The scroll comes on frame 2, between the touch's start on frame 1 and its end on frame 3.
    scene.Play("frame 1 touch 1 began 100 100\nframe 2 mouse scroll 0 120\nframe 3 touch 1 ended 100 100\n",
               4);
    EXPECT_FLOAT_EQ(controller.zoom(), afterWheel) << "a touch present skips the desktop controls";

    scene.Play("frame 1 key down numpadPlus\nframe 2 key up numpadPlus\n", 2);
    EXPECT_FLOAT_EQ(controller.zoom(), afterWheel) << "no modifier held";

    // Ctrl goes down one frame earlier, so it is already held when the plus key is pressed. That
    // key is down for a single frame, too short to repeat, so just one step of 15 * 0.05 = 0.75
    // comes off.
    scene.Play("frame 1 key down leftCtrl\nframe 2 key down numpadPlus\nframe 3 key up numpadPlus\n", 3);
    EXPECT_NEAR(controller.zoom(), afterWheel - 15.0f * 0.05f, 1e-3f) << "one step on the press";
}

TEST(TouchCameraDesktop, WhenTheRightButtonTurnsAnArrowsTiltTurnsInstead) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    TouchCameraScene scene(TouchCameraScene::View::PerspectiveXZ);
    scene.controller->allowRotation = true;
    scene.controller->allowTilt = true;
    scene.Start();
    auto& controller = *scene.controller;
    // Brings the tilt from 90 to 70 degrees, with room on both sides. At 90 a tilt past the limit
    // would be clamped, and the check for no tilt could pass for the wrong reason.
    controller.Tilt(-20.0f);
    const float tilt = controller.TiltAngle(controller.cameraRight());
    const float turn = controller.turnAngle();
    // The mouse does not move once its right button is down, so the whole turn comes from the
    // arrow key.
    scene.Play(
        "frame 1 mouse move 960 540\nframe 2 mouse down right\nframe 3 key down leftCtrl\n"
        "frame 4 key down upArrow\n",
        4);
    EXPECT_NEAR(controller.TiltAngle(controller.cameraRight()), tilt, 1e-2f) << "no tilt";
    // DeltaAngle takes the short way round, so a turn across 0 or 360 still measures 5, and the
    // absolute value leaves the direction open.
    EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(turn, controller.turnAngle())), 5.0f, 1e-2f)
        << "the arrow's step turns the camera";
}

TEST(TouchCameraDesktop, AHeldKeyRepeatsAfterHalfASecond) {
    TouchCameraScene scene;
    scene.Start();
    auto& controller = *scene.controller;
    controller.SetZoom(10.0f);
    // Neither key is lifted, so both stay held while the world steps on below.
    scene.Play("frame 1 key down leftCtrl\nframe 2 key down numpadPlus\n", 2);
    const float afterPress = controller.zoom();
    // 0.45 s after the press is still inside the half-second delay, and the 0.1 s that follow make
    // it 0.55 s.
    scene.world.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(controller.zoom(), afterPress) << "no repeat before the delay";
    scene.world.StepSeconds(0.1);
    EXPECT_LT(controller.zoom(), afterPress);
}

TEST(TouchCameraDesktop, DigitThreeAnimatesToTheLargestZoomOnGameTime) {
    TouchCameraScene scene;
    scene.Start();
    auto& controller = *scene.controller;
    scene.Play("frame 1 key down 3\nframe 2 key up 3\n", 2);
    scene.world.StepSeconds(0.1);
    const float midway = controller.zoom();
    EXPECT_GT(midway, 5.0f);
    EXPECT_LT(midway, controller.zoomMax);
    // The world keeps stepping for half a second but game time stands still, so an animation that
    // ran on real time would move on here.
    engine::Time::SetTimeScale(0.0f);
    scene.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(controller.zoom(), midway) << "paused game time holds the animation";
    engine::Time::SetTimeScale(1.0f);
    scene.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(controller.zoom(), controller.zoomMax);
}

TEST(TouchCameraSetup, TheViewDefaultsFollowTheCamera) {
    TouchCameraScene flat;
    flat.Start();
    // Starts from the wrong axes, so the check passes only if the reset takes them from the
    // camera's view.
    flat.controller->planeAxes = PlaneAxes::XZ;
    flat.controller->ResetToViewDefaults();
    EXPECT_EQ(flat.controller->planeAxes, PlaneAxes::XY);
    EXPECT_EQ(flat.controller->zoomMax, 13.0f);

    TouchCameraScene down(TouchCameraScene::View::PerspectiveXZ);
    down.Start();
    down.controller->planeAxes = PlaneAxes::XY;
    down.controller->ResetToViewDefaults();
    EXPECT_EQ(down.controller->planeAxes, PlaneAxes::XZ);
    EXPECT_EQ(down.controller->zoomOvershoot, 3.0f);
    EXPECT_EQ(down.controller->perspectiveZoomStyle, brenloch::PerspectiveZoomStyle::Translation);
}

TEST(TouchCameraTaps, ALongTapPicksNothingAndADoubleTapRaisesBothEvents) {
    TouchCameraScene scene;
    scene.Start();
    // Left at the origin, the box lies straight ahead of the camera, under the screen centre at
    // 960,540 where the taps land.
    auto box = engine::GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    std::vector<std::string> heard;
    const auto subscription = scene.controller->ObjectTapped.SubscribeListener(
        [&](engine::RaycastHit hit) { heard.push_back("tap " + hit.collider->gameObject().name()); });
    const auto subscription2 = scene.controller->ObjectDoubleTapped.SubscribeListener(
        [&](engine::RaycastHit) { heard.push_back("double"); });
    const auto subscription3 = scene.controller->ObjectTapped2D.SubscribeListener(
        [&](engine::RaycastHit2D) { heard.push_back("tap 2D"); });
    scene.world.StepSeconds(0.6);
    // With this left on, the hold of 59 frames, nearly a second, would become a drag and raise no
    // tap at all, which would not show that long taps are filtered.
    scene.reader->longPressStartsDrag = false;
    scene.Play("frame 1 touch 1 began 960 540\nframe 60 touch 1 ended 960 540\n", 62);
    EXPECT_TRUE(heard.empty()) << "a long tap";
    scene.world.StepSeconds(0.6);
    // The two lifts are 9 frames, 0.15 s, apart. The second tap raises the plain event first and
    // the double one after it, and the 2D event stays silent because the box has a 3D collider.
    scene.Play(
        "frame 1 touch 2 began 960 540\nframe 2 touch 2 ended 960 540\n"
        "frame 10 touch 3 began 960 540\nframe 11 touch 3 ended 960 540\n",
        13);
    EXPECT_EQ(heard, (std::vector<std::string>{"tap Box", "tap Box", "double"}));
}

TEST(TouchCameraDesktop, ANewZoomAnimationDoesNotStopARunningOne) {
    TouchCameraScene scene;
    scene.Start();
    auto& controller = *scene.controller;
    controller.AnimateZoomTo(12.0f);
    scene.world.Step(3);
    const float midway = controller.zoom();
    // Asks for the zoom the camera already has. If this replaced the running animation, the zoom
    // would stay at midway and the next check would fail.
    controller.AnimateZoomTo(midway);
    scene.world.Step();
    EXPECT_GT(controller.zoom(), midway) << "the first animation runs on";
    scene.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(controller.zoom(), 12.0f);
}

TEST(TouchCameraSetup, AReversedZoomRangeIsWarnedOnceAndSwapped) {
    TouchCameraScene scene;
    scene.controller->zoomMin = 10.0f;
    scene.controller->zoomMax = 5.0f;
    scene.Start();
    // Three more frames would expose a warning that is repeated in each frame.
    scene.Play("", 3);
    EXPECT_EQ(scene.world.log().Count(LogLevel::Warning), 1u);
    EXPECT_EQ(scene.controller->zoomMin, 5.0f);
    EXPECT_EQ(scene.controller->zoomMax, 10.0f);
}

TEST(TouchCameraSetup, AFrameWithoutTimeLeavesNoNaN) {
    TouchCameraScene scene;
    scene.Start();
    scene.Play("frame 1 touch 1 began 900 500\nframe 3 touch 1 moved 1200 500\n", 4);
    // Two frames of no duration in the middle of a drag: a movement divided by such a time is
    // infinite or NaN, and would spoil each mean and position later built from it.
    scene.world.StepFrameOf(0.0);
    scene.world.StepFrameOf(0.0);
    // The frames after the lift let smoothing and coasting work on with whatever the drag has
    // recorded.
    scene.Play("frame 1 touch 1 ended 1200 500\n", 10);
    const Vector3 position = scene.cameraPosition();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_TRUE(std::isfinite(scene.controller->coastingVelocity().x));
}

}  // namespace
