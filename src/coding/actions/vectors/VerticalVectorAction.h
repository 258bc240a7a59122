/*
 * Declares a state action that turns one number into a vector along y on entry, with input and
 * result held in state machine variables.
 */
#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the vertical vector (0, value, 0).
class VerticalVectorAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(VerticalVectorAction);

    engine::FsmFloat value;
    engine::FsmVector3 store;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
