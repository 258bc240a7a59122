/*
 * Checks the six planes taken from a camera's view volume and the box test built on them. Each
 * test computes the planes from the fixture's camera and compares them, or the visibility of
 * boxes, with hand-worked values. The planes are a result computed from the camera's pose at the
 * time of the call, so a test moves the camera first and asks for them afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/GeometryUtility.h"
#include "tests/support/EngineWorld.h"

using engine::Bounds;
using engine::Camera;
using engine::GameObject;
using engine::GeometryUtility;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

// A perspective camera at the origin looking along +z on a 4:3 screen: fov 90, near 1, far 50, so at
// depth d the view volume spans x in +-d*4/3 and y in +-d.
class FrustumTest : public testing::Test {
protected:
    FrustumTest() {
        engine::Screen::SetResolution(800, 600, false);
        camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
        camera_->SetFieldOfView(90.0f);
        camera_->SetNearClipPlane(1.0f);
        camera_->SetFarClipPlane(50.0f);
    }
    ~FrustumTest() override { engine::Screen::ResetState(); }

    brenloch::test::EngineWorld world_;
    Ref<Camera> camera_;
};

// The order is left, right, bottom, top, near, far. The left edge runs along (-4/3, 0, 1), and
// (0.6, 0, 0.8) is the unit vector at right angles to it that points inwards: -0.8 + 0.8 = 0.
TEST_F(FrustumTest, PlanesFaceIntoTheViewVolumeInTheEngineOrder) {
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera_);
    const float half = std::sqrt(0.5f);
    const Vector3 expectedNormals[] = {{0.6f, 0, 0.8f},  {-0.6f, 0, 0.8f}, {0, half, half},
                                       {0, -half, half}, {0, 0, 1},        {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(planes[i].normal.x, expectedNormals[i].x, 1e-4f);
        EXPECT_NEAR(planes[i].normal.y, expectedNormals[i].y, 1e-4f);
        EXPECT_NEAR(planes[i].normal.z, expectedNormals[i].z, 1e-4f);
        EXPECT_GT(planes[i].GetDistanceToPoint({0, 0, 10}), 0.0f);
    }
    // The signed distance is normal · point + distance, so the near plane gives z - 1 and the far
    // plane 50 - z, both positive between them.
    EXPECT_NEAR(planes[4].distance, -1.0f, 1e-3f);
    EXPECT_NEAR(planes[5].distance, 50.0f, 1e-3f);
}

TEST_F(FrustumTest, BoxesInsideOrCrossingThePlanesPassAndBoxesOutsideFail) {
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    // Bounds takes a centre and a full size. At depth 10 the half width is 13.33: the box at x =
    // -14 spans -15 to -13 and crosses the plane, while the one at -16 ends at -15, outside even
    // at its far side, where the half width is 14.67.
    const Case cases[] = {
        {"in front", Bounds({0, 0, 10}, {1, 1, 1}), true},
        {"around the camera", Bounds({0, 0, 0}, {4, 4, 4}), true},
        {"crossing the left plane", Bounds({-14, 0, 10}, {2, 2, 2}), true},
        {"crossing the far plane", Bounds({0, 0, 50}, {2, 2, 2}), true},
        {"behind the camera", Bounds({0, 0, -5}, {2, 2, 2}), false},
        {"between camera and near plane", Bounds({0, 0, 0.4f}, {0.2f, 0.2f, 0.2f}), false},
        {"beyond the far plane", Bounds({0, 0, 60}, {2, 2, 2}), false},
        {"left of the view", Bounds({-16, 0, 10}, {2, 2, 2}), false},
        {"above the view", Bounds({0, 13, 10}, {2, 2, 2}), false},
    };
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible);
    }
}

TEST_F(FrustumTest, PlanesFollowTheCameraPose) {
    // Turned half round at z = 100, the camera sees z from 99 down to 50, so 90 is in view and 110
    // is behind it.
    camera_->transform().SetPositionAndRotation({0, 0, 100}, Quaternion::Euler(0, 180, 0));
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera_);
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 90}, {1, 1, 1})));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 110}, {1, 1, 1})));
}

}  // namespace
