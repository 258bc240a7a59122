#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Shows and frees the cursor (visible) or hides and locks it, as the play and UI modes do, and finishes.
// A state that hands the mouse to the user interface (an editor to click into) shows it; the state that
// gives the mouse back to play hides it.
class SetCursorVisibleAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetCursorVisibleAction);

    engine::FsmBool visible;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
