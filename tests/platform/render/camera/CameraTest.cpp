/*
 * Checks the camera's geometry against numbers worked out by hand: conversions between world,
 * screen and viewport points, the view and projection matrices, and the rays through a pixel. It
 * also covers how the aspect follows the screen and how the main camera is picked from the enabled
 * ones. The expected values rest on the fixture's 800 x 600 screen and on the clip planes 1 and
 * 100 that MakeCamera sets, so changing either means working them out again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/render/camera/Camera.h"
#include "tests/support/EngineWorld.h"

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Screen;
using engine::Vector3;
using testing::ElementsAre;

namespace {

// Cameras on an 800 x 600 screen (aspect 4:3).
class CameraTest : public testing::Test {
protected:
    CameraTest() { Screen::SetResolution(800, 600, false); }
    ~CameraTest() override { Screen::ResetState(); }

    static Ref<Camera> MakeCamera(const Vector3& position, const Vector3& euler,
                                  const char* name = "Camera") {
        auto gameObject = GameObject::Create(name);
        gameObject->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        auto camera = gameObject->AddComponent<Camera>();
        // The projection entries and the ray origins expected below are derived from these two
        // planes.
        camera->SetNearClipPlane(1.0f);
        camera->SetFarClipPlane(100.0f);
        return camera;
    }

    brenloch::test::EngineWorld world_;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Trace of "down left, farther": at depth 20 the half width is 26.67 and the half height 20, so
// -10 lies at -0.375 and -0.5 of them, giving 400 - 150 = 250 and 300 - 150 = 150. With the camera
// turned to +x, world -z is on its right, so 5 units at depth 10 give 400 + 0.375 * 400 = 550.
TEST_F(CameraTest, WorldPointsProjectToHandComputedScreenPoints) {
    struct Case {
        const char* what;
        Vector3 cameraPosition;
        Vector3 cameraEuler;
        bool orthographic;
        Vector3 world;
        Vector3 screen;  // pixels from the bottom left, z = depth in front of the camera
    };
    // Perspective with fov 90: at depth d the screen spans x in +-d*4/3 and y in +-d.
    // Orthographic with size 5: x in +-20/3 and y in +-5 at every depth.
    const Case cases[] = {
        {"centre", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 10}, {400, 300, 10}},
        {"right", {0, 0, 0}, {0, 0, 0}, false, {10, 0, 10}, {700, 300, 10}},
        {"up", {0, 0, 0}, {0, 0, 0}, false, {0, 5, 10}, {400, 450, 10}},
        {"down left, farther", {0, 0, 0}, {0, 0, 0}, false, {-10, -10, 20}, {250, 150, 20}},
        {"camera moved", {3, 4, 5}, {0, 0, 0}, false, {13, 4, 15}, {700, 300, 10}},
        {"camera turned to +x", {5, 0, 0}, {0, 90, 0}, false, {15, 0, -5}, {550, 300, 10}},
        {"camera looking down", {0, 10, 0}, {90, 0, 0}, false, {0, 0, 5}, {400, 450, 10}},
        {"orthographic", {0, 0, 0}, {0, 0, 0}, true, {2, -2.5f, 7}, {520, 150, 7}},
        {"orthographic, moved", {1, 1, -3}, {0, 0, 0}, true, {1, 6, 2}, {400, 600, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto camera = MakeCamera(c.cameraPosition, c.cameraEuler);
        camera->SetFieldOfView(90.0f);
        // The orthographic size is not set in this test, so those rows also pin its default of 5.
        camera->SetOrthographic(c.orthographic);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        // Viewport coordinates are the pixels divided by the screen size; the depth passes through
        // unchanged.
        ExpectNear(camera->WorldToViewportPoint(c.world), {c.screen.x / 800, c.screen.y / 600, c.screen.z});
        // The way back works because z carries the depth, without which a pixel would stand for a
        // whole line of points.
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->ViewportToWorldPoint({c.screen.x / 800, c.screen.y / 600, c.screen.z}), c.world);
    }
}

TEST_F(CameraTest, MatricesFollowTheViewSpaceConventions) {
    const auto camera = MakeCamera({1, 2, 3}, {0, 0, 0});
    camera->SetFieldOfView(90.0f);
    const auto projection = camera->projectionMatrix();
    // With near 1, far 100 and a half angle of 45 degrees: 1 / (4/3) = 0.75 across, 1 upwards,
    // -(100 + 1) / (100 - 1) and -2 * 100 * 1 / (100 - 1) for the depth terms.
    EXPECT_FLOAT_EQ(projection(0, 0), 0.75f);
    EXPECT_FLOAT_EQ(projection(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(projection(2, 2), -101.0f / 99.0f);
    EXPECT_FLOAT_EQ(projection(2, 3), -200.0f / 99.0f);
    EXPECT_FLOAT_EQ(projection(3, 2), -1.0f);
    // The world's forward becomes the view space's -z; the transform's scale plays no part.
    camera->transform().SetLocalScale({2, 2, 2});
    // (2, 2, 13) minus the position (1, 2, 3) is (1, 0, 10), and z changes sign. Had the scale
    // counted, x would be 0.5.
    ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4({2, 2, 13}), {1, 0, -10});
    ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4({1, 0, -10}), {2, 2, 13});

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    EXPECT_FLOAT_EQ(camera->projectionMatrix()(0, 0), 1.0f / (2.0f * 4.0f / 3.0f));
    EXPECT_FLOAT_EQ(camera->projectionMatrix()(1, 1), 0.5f);
    // A 1 here keeps w at 1, so there is no division by depth.
    EXPECT_FLOAT_EQ(camera->projectionMatrix()(3, 3), 1.0f);
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    const auto camera = MakeCamera({0, 1, -10}, {0, 0, 0});
    camera->SetFieldOfView(90.0f);
    const auto centre = camera->ScreenPointToRay({400, 300, 0});
    // One unit ahead of the camera at z = -10, on the near plane rather than at the eye.
    ExpectNear(centre.origin(), {0, 1, -9});
    ExpectNear(centre.direction(), {0, 0, 1});

    const auto corner = camera->ViewportPointToRay({1, 1, 0});
    // At depth 1 the corner is 4/3 to the right and 1 above the camera, whose own height is 1. The
    // direction runs from the eye through that corner.
    ExpectNear(corner.origin(), {4.0f / 3.0f, 2, -9});
    ExpectNear(corner.direction(), Vector3(4.0f / 3.0f, 1, 1).normalized());

    camera->SetOrthographic(true);
    const auto side = camera->ScreenPointToRay({800, 300, 0});
    // The right edge is 5 * 4/3 = 20/3 from the axis. Orthographic rays differ in their origin and
    // share the camera's forward direction.
    ExpectNear(side.origin(), {20.0f / 3.0f, 1, -9});
    ExpectNear(side.direction(), {0, 0, 1});
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    const auto camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->aspect(), 4.0f / 3.0f);
    Screen::SetResolution(1000, 500, false);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->pixelWidth(), 1000);
    EXPECT_EQ(camera->pixelHeight(), 500);
    camera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // Zero is ignored, so the aspect set before stays in force.
    camera->SetAspect(0.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->ResetAspect();
    // Back to the present 1000 x 500 screen, not to the 4:3 the camera started with.
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    const auto untagged = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    const auto first = MakeCamera({0, 0, 0}, {0, 0, 0}, "First");
    const auto second = MakeCamera({0, 0, 0}, {0, 0, 0}, "Second");
    first->gameObject().SetTag(Camera::kMainCameraTag);
    second->gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object takes its camera out of the running just as disabling the component
    // does.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(untagged));

    first->SetEnabled(true);
    second->gameObject().SetActive(true);
    // Creation order and the order of enabling again are the same here, so the list fits both.
    EXPECT_THAT(Camera::allCameras(), ElementsAre(untagged, first, second));
    engine::Object::Destroy(first->gameObject());
    // Main is asked after a frame step, by which time the destroyed camera no longer counts.
    world_.Step();
    EXPECT_EQ(Camera::main(), second);
}

}  // namespace
