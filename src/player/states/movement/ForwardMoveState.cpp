/*
 * Moves the object straight along its own forward axis each tick by writing to the transform,
 * while entry depends on the ground check that Start looks up.
 */
#include "src/player/states/movement/ForwardMoveState.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/GroundCheck.h"

namespace brenloch {

void ForwardMoveState::Start() {
    SelectableState::Start();
    groundCheck_ = GetComponent<GroundCheck>();
}

bool ForwardMoveState::CanEnter() {
    return groundCheck_->IsGrounded();
}

void ForwardMoveState::Tick() {
    engine::Transform& body = transform();
    // At speed 3 a frame of 0.02 s moves the object 0.06 m.
    body.SetPosition(body.position() + body.forward() * (speed * engine::Time::deltaTime()));
}

void ForwardMoveState::Reflect(engine::TypeBuilder<ForwardMoveState>& type) {
    type.Inherits<SelectableState>().Field("speed", &ForwardMoveState::speed);
}
ENGINE_REFLECTION(ForwardMoveState);

}  // namespace brenloch
