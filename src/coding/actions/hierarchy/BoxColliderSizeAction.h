#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the size of the target's box collider (in the collider's own space) every frame; it never
// finishes, and without a box collider it does nothing.
class BoxColliderSizeAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(BoxColliderSizeAction);

    engine::FsmOwnerDefault target;
    engine::FsmVector3 size;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
