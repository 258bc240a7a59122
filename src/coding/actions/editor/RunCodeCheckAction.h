#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Checks the program in the editor's field with the code checker and hands the verdict to the
// machine: ok, and as report the rewritten program or the error with its line number. It finishes
// on entry; without a checker or a field it warns and does not finish.
class RunCodeCheckAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(RunCodeCheckAction);

    engine::FsmOwnerDefault checkerTarget;
    engine::FsmGameObject editorObject;
    engine::FsmBool ok;
    engine::FsmString report;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
