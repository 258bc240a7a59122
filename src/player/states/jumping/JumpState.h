#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Rigidbody;
}

namespace brenloch {

class GroundCheck;

// A jump: entered on the ground when space goes down, it pushes the body up once and ends on the first
// refresh on the ground once the deactivation guard has passed.
class JumpState : public SelectableState {
public:
    ENGINE_REFLECTED(JumpState);

    void Start() override;
    bool CanEnter() override;
    void Tick() override;

    float jumpForce = 0.0f;

protected:
    void OnEnter() override;

private:
    engine::Ref<GroundCheck> groundCheck_;
    engine::Ref<engine::Rigidbody> rigidbody_;
};

}  // namespace brenloch
