#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Writes all direct children of the target, in order.
class AllChildrenAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(AllChildrenAction);

    engine::FsmOwnerDefault target;
    engine::FsmArray objects;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
