#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace brenloch {

class Joystick;

// A ball rolled by a joystick: every physics step its body's velocity changes by the stick's direction
// (vertical along z, horizontal along x) times speed times the fixed step.
class JoystickBallExample : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(JoystickBallExample);

    void FixedUpdate() override;

    float speed = 0.0f;
    engine::Ref<Joystick> joystick;
    engine::Ref<engine::Rigidbody> rigidBody;
};

}  // namespace brenloch
