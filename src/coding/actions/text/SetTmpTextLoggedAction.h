#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Logs the target's text-mesh text, then replaces it with text. Without a text component it just
// finishes.
class SetTmpTextLoggedAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetTmpTextLoggedAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmString text;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
