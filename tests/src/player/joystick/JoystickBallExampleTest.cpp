/*
 * Checks that JoystickBallExample pushes its rigidbody along the stick direction, with stick x
 * going to world x and stick y to world z, by a whole number of equal velocity steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/player/joystick/FixedJoystick.h"
#include "src/player/joystick/JoystickBallExample.h"
#include "tests/src/player/joystick/JoystickScene.h"

namespace brenloch {
namespace {

class JoystickBallExampleTest : public test::JoystickScene {};

TEST_F(JoystickBallExampleTest, EachPhysicsStepAddsTheStickDirectionTimesSpeedToTheVelocity) {
    auto stick = MakeStick<FixedJoystick>();
    auto ballObject = engine::GameObject::Create("Ball");
    auto body = ballObject->AddComponent<engine::Rigidbody>();
    // Gravity would add a y velocity and break the checks on the magnitude and on y.
    body->SetUseGravity(false);
    auto ball = ballObject->AddComponent<JoystickBallExample>();
    ball->speed = 10.0f;
    ball->joystick = stick;
    ball->rigidBody = body;
    world.Step();
    // The offset has length 1, so it is already a unit direction.
    auto press = PointerAt({0.6f, 0.8f});
    stick->OnPointerDown(press);

    world.StepSeconds(0.5);
    const engine::Vector3 velocity = body->linearVelocity();
    const float perStep = ball->speed * engine::Time::fixedDeltaTime();
    // Dividing the gained speed by the gain of one step gives the number of physics steps. Testing
    // that it is whole avoids fixing how many steps fit in half a second.
    const float steps = velocity.magnitude() / perStep;
    EXPECT_GE(steps, 1.0f);
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    EXPECT_NEAR(velocity.x / velocity.magnitude(), 0.6f, 1e-4f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-5f);
    EXPECT_NEAR(velocity.z / velocity.magnitude(), 0.8f, 1e-4f);
}

}  // namespace
}  // namespace brenloch
