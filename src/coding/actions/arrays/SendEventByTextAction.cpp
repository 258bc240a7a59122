/*
 * Uses a text as a switch: TextSwitch looks it up in a list, and the matching element itself
 * becomes the name of the event to send. This happens once, on entering the state.
 */
#include "src/coding/actions/arrays/SendEventByTextAction.h"

#include <optional>
#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/arrays/TextSwitch.h"

namespace brenloch {

void SendEventByTextAction::Reflect(engine::TypeBuilder<SendEventByTextAction>& type) {
    type.Field("value", &SendEventByTextAction::value)
        .Field("texts", &SendEventByTextAction::texts)
        .Field("notFound", &SendEventByTextAction::notFound)
        .Field("caseSensitive", &SendEventByTextAction::caseSensitive);
}
ENGINE_REFLECTION(SendEventByTextAction);

void SendEventByTextAction::Reset() {
    value = {};
    texts = {};
    notFound = {};
    caseSensitive = engine::FsmBool(false);
}

void SendEventByTextAction::OnEnter() {
    Run();
    Finish();
}

void SendEventByTextAction::Run() {
    // The array's spelling is sent, not that of value: with caseSensitive off, value "go" and
    // element "Go" send "Go".
    if (const std::optional<std::string> match =
            TextSwitch::FirstEqual(texts, value.Value(), caseSensitive.Value()))
        fsm().Event(*match);
    else
        fsm().Event(notFound);
}

}  // namespace brenloch
