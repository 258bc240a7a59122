#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Moves the object behind its last sibling.
class SetAsLastSiblingAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetAsLastSiblingAction);

    engine::FsmOwnerDefault gameObject;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
