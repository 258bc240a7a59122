/*
 * Decides whether a text starts a new line by comparing the text typed last with two lists, and
 * keeps that last text in one static shared by all instances of the action.
 */
#include "src/coding/actions/typing/TypeLineAction.h"

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void TypeLineAction::Reflect(engine::TypeBuilder<TypeLineAction>& type) {
    type.Inherits<CaretTypingAction>()
        .Field("noBreakAfter", &TypeLineAction::noBreakAfter)
        .Field("breakAfter", &TypeLineAction::breakAfter);
}
ENGINE_REFLECTION(TypeLineAction);

void TypeLineAction::Reset() {
    CaretTypingAction::Reset();
    noBreakAfter.clear();
    breakAfter.clear();
}

bool TypeLineAction::BreaksAfter(const std::string& lastTyped) const {
    // A text in both lists is settled by the first test; one in neither list breaks through the
    // negated second test.
    return Lists(breakAfter, lastTyped) || !Lists(noBreakAfter, lastTyped);
}

std::string& TypeLineAction::LastTyped() const {
    static engine::ClearedOnReset<std::string> last;
    return *last;
}

}  // namespace brenloch
