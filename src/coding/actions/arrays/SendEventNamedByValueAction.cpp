/*
 * Checks a text against a list once on entering the state and, if it is listed, sends it as an
 * event name.
 */
#include "src/coding/actions/arrays/SendEventNamedByValueAction.h"

#include <optional>
#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/arrays/TextSwitch.h"

namespace brenloch {

void SendEventNamedByValueAction::Reflect(engine::TypeBuilder<SendEventNamedByValueAction>& type) {
    type.Field("value", &SendEventNamedByValueAction::value)
        .Field("texts", &SendEventNamedByValueAction::texts);
}
ENGINE_REFLECTION(SendEventNamedByValueAction);

void SendEventNamedByValueAction::Reset() {
    value = {};
    texts = {};
}

void SendEventNamedByValueAction::OnEnter() {
    Run();
    Finish();
}

void SendEventNamedByValueAction::Run() {
    // The comparison respects case, so the name sent is identical to value. Without a match the
    // action just finishes in OnEnter.
    if (const std::optional<std::string> match = TextSwitch::FirstEqual(texts, value.Value(), true))
        fsm().Event(*match);
}

}  // namespace brenloch
