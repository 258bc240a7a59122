#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace brenloch {

class GroundCheck;

// A steady walk along the object's forward direction, entered on the ground; it stays current until a
// state of higher priority can enter.
class ForwardMoveState : public SelectableState {
public:
    ENGINE_REFLECTED(ForwardMoveState);

    void Start() override;
    bool CanEnter() override;
    void Tick() override;

    // Metres per second.
    float speed = 0.0f;

protected:
    void OnEnter() override {}

private:
    engine::Ref<GroundCheck> groundCheck_;
};

}  // namespace brenloch
