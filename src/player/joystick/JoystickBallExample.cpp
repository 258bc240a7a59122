/*
 * Pushes a rigid body from a joystick's current reading on every physics step, so speed builds up
 * while the stick is held.
 */
#include "src/player/joystick/JoystickBallExample.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/player/joystick/Joystick.h"

namespace brenloch {

void JoystickBallExample::FixedUpdate() {
    const engine::Vector3 direction =
        engine::Vector3::forward() * joystick->vertical() + engine::Vector3::right() * joystick->horizontal();
    // VelocityChange ignores mass and time, so the step is multiplied in here: speed 10 at full
    // stick adds 0.2 per step of 0.02 s.
    rigidBody->AddForce(direction * speed * engine::Time::fixedDeltaTime(),
                        engine::ForceMode::VelocityChange);
}

void JoystickBallExample::Reflect(engine::TypeBuilder<JoystickBallExample>& type) {
    type.Field("speed", &JoystickBallExample::speed)
        .Field("joystick", &JoystickBallExample::joystick)
        .Field("rigidBody", &JoystickBallExample::rigidBody);
}
ENGINE_REFLECTION(JoystickBallExample);

}  // namespace brenloch
