#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends matchEvent when the chosen option's text of the target's text-mesh dropdown equals the
// object's name (exactly), else noMatchEvent. Without a target, object or dropdown it just finishes.
class DropdownOptionMatchesNameAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DropdownOptionMatchesNameAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmGameObject object;
    engine::FsmEvent matchEvent;
    engine::FsmEvent noMatchEvent;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
