#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Copies the values of source into the text array variable variableName of the target's machine fsmName; a
// missing machine or a variable that is no text array is an error and changes nothing.
class SetFsmStringArrayAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetFsmStringArrayAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmString fsmName;
    engine::FsmString variableName;
    engine::FsmArray source;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
