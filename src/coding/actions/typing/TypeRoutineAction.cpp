/*
 * Wraps the shared typing routine in a coroutine that reports the end of typing to the state
 * machine. Entry starts it only when a field was found, and exit stops it by the stored handle.
 */
#include "src/coding/actions/typing/TypeRoutineAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/CoroutineHost.h"
#include "src/coding/actions/typing/TypingRoutine.h"

namespace brenloch {

void TypeRoutineAction::Reflect(engine::TypeBuilder<TypeRoutineAction>& type) {
    type.Inherits<TypingAction>();
}
ENGINE_REFLECTION(TypeRoutineAction);

void TypeRoutineAction::OnEnter() {
    if (FindField())
        routine_ = CoroutineHost::Run(TypeRoutine(activation()));
}

void TypeRoutineAction::OnExit() {
    CoroutineHost::Stop(routine_);
}

engine::Coroutine TypeRoutineAction::TypeRoutine(engine::FsmActivation activation) {
    co_await TypingRoutine::Append(field(), text.Value(), delay, activation, false);
    // The state may have been left while the typing was awaited; without this test finishEvent
    // would be sent into a later state.
    if (!activation.current())
        co_return;
    // Through the activation: the event may already have left the state (and entered it again).
    fsm().Event(finishEvent);
    activation.Finish();
}

}  // namespace brenloch
