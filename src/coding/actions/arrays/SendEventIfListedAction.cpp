/*
 * Sends a text as an event name, provided a list contains it, on entering the state and, with
 * everyFrame on, again on each update.
 */
#include "src/coding/actions/arrays/SendEventIfListedAction.h"

#include <optional>
#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/arrays/TextSwitch.h"

namespace brenloch {

void SendEventIfListedAction::Reflect(engine::TypeBuilder<SendEventIfListedAction>& type) {
    type.Field("value", &SendEventIfListedAction::value)
        .Field("texts", &SendEventIfListedAction::texts)
        .Field("everyFrame", &SendEventIfListedAction::everyFrame);
}
ENGINE_REFLECTION(SendEventIfListedAction);

void SendEventIfListedAction::Reset() {
    value = {};
    texts = {};
    everyFrame = false;
}

void SendEventIfListedAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void SendEventIfListedAction::OnUpdate() {
    Run();
}

void SendEventIfListedAction::Run() {
    // Without this test an empty value could match an empty element and send an event with an
    // empty name.
    if (value.Value().empty())
        return;
    // The true asks for an exact match, so "go" does not select "Go".
    if (const std::optional<std::string> match = TextSwitch::FirstEqual(texts, value.Value(), true))
        fsm().Event(*match);
}

}  // namespace brenloch
