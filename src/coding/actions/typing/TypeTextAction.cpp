/*
 * Decides on line breaks by a single list of exceptions. Its record of the text typed last is
 * separate from the one in TypeLineAction, so neither kind of action sees what the other typed.
 */
#include "src/coding/actions/typing/TypeTextAction.h"

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void TypeTextAction::Reflect(engine::TypeBuilder<TypeTextAction>& type) {
    type.Inherits<CaretTypingAction>().Field("noBreakAfter", &TypeTextAction::noBreakAfter);
}
ENGINE_REFLECTION(TypeTextAction);

void TypeTextAction::Reset() {
    CaretTypingAction::Reset();
    noBreakAfter.clear();
}

bool TypeTextAction::BreaksAfter(const std::string& lastTyped) const {
    return !Lists(noBreakAfter, lastTyped);
}

std::string& TypeTextAction::LastTyped() const {
    // A function-local static: the record outlives the single action.
    static engine::ClearedOnReset<std::string> last;
    return *last;
}

}  // namespace brenloch
