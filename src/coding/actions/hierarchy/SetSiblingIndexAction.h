/*
 * Declares an action that does its work on entry: it overrides Reset and OnEnter and adds no
 * per-frame step of its own.
 */
#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Moves the object to sibling position index.
class SetSiblingIndexAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetSiblingIndexAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmInt index;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
