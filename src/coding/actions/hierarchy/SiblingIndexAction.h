/*
 * Declares an action whose index field is an output: Run writes it, and target is the only field
 * Run reads.
 */
#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the target's sibling index.
class SiblingIndexAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SiblingIndexAction);

    engine::FsmOwnerDefault target;
    engine::FsmInt index;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
