/*
 * Branches on whether a text occurs in a list, comparing it once on entering the state through
 * TextSwitch.
 */
#include "src/coding/actions/arrays/ValueInArrayEventAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/arrays/TextSwitch.h"

namespace brenloch {

void ValueInArrayEventAction::Reflect(engine::TypeBuilder<ValueInArrayEventAction>& type) {
    type.Field("value", &ValueInArrayEventAction::value)
        .Field("texts", &ValueInArrayEventAction::texts)
        .Field("notFound", &ValueInArrayEventAction::notFound)
        .Field("found", &ValueInArrayEventAction::found);
}
ENGINE_REFLECTION(ValueInArrayEventAction);

void ValueInArrayEventAction::Reset() {
    value = {};
    texts = {};
    notFound = {};
    found = {};
}

void ValueInArrayEventAction::OnEnter() {
    Run();
    Finish();
}

void ValueInArrayEventAction::Run() {
    // The true makes the comparison respect case, so value "go" with the single element "Go" sends
    // notFound.
    fsm().Event(TextSwitch::FirstEqual(texts, value.Value(), true) ? found : notFound);
}

}  // namespace brenloch
