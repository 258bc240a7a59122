/*
 * Checks a camera that circles a target: how it limits angles, moves in front of obstacles, takes
 * over its starting rotation and turns by itself. The angle test calls a static function and needs
 * no world, while the others place camera and target in the constructor and let world steps move
 * the camera.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/gameplay/demos/OrbitCameraDemo.h"
#include "tests/src/gameplay/demos/DemoFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

using engine::GameObject;
using engine::Ref;

// An angle below -360 gets one full turn added and one above 360 gets one taken off, and only then
// do the limits apply. So -370 becomes -10, while -730 becomes -370 and stays there under wide
// limits. Exactly 360 or -360 is not folded.
TEST(OrbitCameraClampAngleTest, FoldsOnceThenClamps) {
    const struct {
        float angle, min, max, expected;
    } cases[] = {
        {45, -20, 80, 45},     {100, -20, 80, 80},    {-30, -20, 80, -20},
        {-370, -20, 80, -10},  {370, -20, 80, 10},    {-730, -999, 999, -370},
        {730, -999, 999, 370}, {360, -999, 999, 360}, {-360, -999, 999, -360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(OrbitCameraDemo::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

// A camera 12 m behind a target at the origin, looking along +z.
class OrbitCameraDemoTest : public DemoFixture {
protected:
    OrbitCameraDemoTest() {
        cameraObject_->transform().SetPosition({0, 0, -12});
        camera_->target = &GameObject::Create("Target")->transform();
    }

    Ref<GameObject> cameraObject_ = GameObject::Create("Camera");
    Ref<OrbitCameraDemo> camera_ = cameraObject_->AddComponent<OrbitCameraDemo>();
};

TEST_F(OrbitCameraDemoTest, SomethingBetweenPullsTheCameraInByTheHitDistance) {
    auto wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, -5});
    wall->AddComponent<engine::BoxCollider>();
    world.Step();
    // The line from the target meets the wall's near face 4.5 m out.
    EXPECT_NEAR(camera_->distance, 12.0f - 4.5f, 1e-3f);
    // The pulled-in distance of 7.5 asks for z = -7.5, but one frame covers only 0.6 of the 4.5
    // units to it, which gives -12 + 2.7 = -9.3.
    ExpectNear(cameraObject_->transform().position(), {0, 0, -12 + (12 - 7.5f) * 0.6f}, 1e-3f);
}

// The rotation is set before the first step and must still be there after it. A camera that
// started from angles of zero would turn away from it.
TEST_F(OrbitCameraDemoTest, StartFreezesTheBodysRotationAndTakesTheAngles) {
    cameraObject_->transform().SetRotation(engine::Quaternion::Euler(30, 40, 0));
    const auto body = cameraObject_->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    world.Step();
    EXPECT_TRUE(engine::HasConstraint(body->constraints(), engine::RigidbodyConstraints::FreezeRotation));
    ExpectNear(cameraObject_->transform().eulerAngles(), {30, 40, 0}, 1e-3f);
}

// Each ease covers half of what is left to the speed of 1, giving 0.5, 0.75, 0.875 and so on. The
// first happens inside StartAutoRotate, before any step.
TEST_F(OrbitCameraDemoTest, AutoRotationEasesTowardItsSpeedOncePerFixedStepThenHoldsIt) {
    camera_->damping = 0.0f;
    camera_->autoEase = 0.5f;
    camera_->SetAutoSpeed(1.0f);
    world.Step();
    camera_->StartAutoRotate();
    EXPECT_FLOAT_EQ(camera_->yawVelocity(), 0.5f);
    // Long enough for at least one more ease. The range below also accepts further ones, as long
    // as the full speed is not reached.
    world.StepSeconds(0.021);
    EXPECT_GE(camera_->yawVelocity(), 0.75f);
    EXPECT_LT(camera_->yawVelocity(), 1.0f);
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(camera_->yawVelocity(), 1.0f);
    EXPECT_TRUE(camera_->autoRotating());
    const float yaw = camera_->yaw();
    world.Step();
    // One frame adds the whole velocity to the yaw, without scaling it by the frame time.
    EXPECT_NEAR(camera_->yaw(), yaw + 1.0f, 1e-4f);
    camera_->StopAutoRotate();
    EXPECT_FALSE(camera_->autoRotating());
}

}  // namespace
}  // namespace brenloch::test
