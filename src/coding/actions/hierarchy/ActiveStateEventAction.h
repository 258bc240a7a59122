#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Sends active when the target is active in the hierarchy, inactive otherwise; nothing without a target.
class ActiveStateEventAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ActiveStateEventAction);

    engine::FsmOwnerDefault target;
    engine::FsmEvent active;
    engine::FsmEvent inactive;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
