#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmActivation.h"
#include "src/coding/actions/typing/TypingAction.h"

namespace brenloch {

// Types its text at the end of the field from a routine on the coroutine host, on a new line when the
// field holds text; the first character goes in on entry, each next one `delay` seconds later. After
// the last character and one more wait it sends finishEvent and finishes (at once for no text).
// Leaving the state stops the routine; what is typed stays.
class TypeRoutineAction : public TypingAction {
public:
    ENGINE_REFLECTED(TypeRoutineAction);

    void OnEnter() override;
    void OnExit() override;

private:
    engine::Coroutine TypeRoutine(engine::FsmActivation activation);

    engine::CoroutineHandle routine_;
};

}  // namespace brenloch
