/*
 * Passes the value of visible on once, on entry, and finishes in the same call, so a later change
 * of the variable has no effect until the state is entered again.
 */
#include "src/coding/actions/pointer/SetCursorVisibleAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/foundation/windows/UiModeController.h"

namespace brenloch {

void SetCursorVisibleAction::Reflect(engine::TypeBuilder<SetCursorVisibleAction>& type) {
    type.Field("visible", &SetCursorVisibleAction::visible);
}
ENGINE_REFLECTION(SetCursorVisibleAction);

void SetCursorVisibleAction::Reset() {
    visible = engine::FsmBool(true);
}

void SetCursorVisibleAction::OnEnter() {
    UiModeController::SetCursorVisible(visible.Value());
    Finish();
}

}  // namespace brenloch
