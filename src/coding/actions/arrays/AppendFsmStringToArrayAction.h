#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Appends the text variable variableName of the target's machine fsmName to the texts array.
class AppendFsmStringToArrayAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(AppendFsmStringToArrayAction);

    engine::FsmOwnerDefault target;
    engine::FsmString fsmName;
    engine::FsmString variableName;
    engine::FsmArray texts;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
