/*
 * Runs a simple jump from the space key, with the ground check deciding both entry and end.
 * OnEnter pushes the body once and Tick then waits for the ground.
 */
#include "src/player/states/jumping/JumpState.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/KeyCode.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/input/LegacyInput.h"

namespace brenloch {

void JumpState::Start() {
    SelectableState::Start();
    groundCheck_ = GetComponent<GroundCheck>();
    rigidbody_ = GetComponent<engine::Rigidbody>();
}

bool JumpState::CanEnter() {
    return groundCheck_->IsGrounded() && LegacyInput::GetKeyDown(engine::KeyCode::Space);
}

void JumpState::OnEnter() {
    rigidbody_->AddForce(engine::Vector3(0.0f, 1.0f, 0.0f) * jumpForce, engine::ForceMode::Force);
}

void JumpState::Tick() {
    // The body may still touch the ground just after the push, so ground contact counts only once
    // the guard time since activation has passed.
    if (groundCheck_->IsGrounded() && engine::Time::time() - activatedAt() >= kDeactivateGuardSeconds) {
        Deactivate();
    }
}

void JumpState::Reflect(engine::TypeBuilder<JumpState>& type) {
    type.Inherits<SelectableState>().Field("jumpForce", &JumpState::jumpForce);
}
ENGINE_REFLECTION(JumpState);

}  // namespace brenloch
