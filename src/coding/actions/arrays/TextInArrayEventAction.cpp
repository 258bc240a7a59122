/*
 * Branches on whether a text occurs in a list: TextSwitch does the lookup, and its result picks
 * one of two events, once per entry into the state.
 */
#include "src/coding/actions/arrays/TextInArrayEventAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/arrays/TextSwitch.h"

namespace brenloch {

void TextInArrayEventAction::Reflect(engine::TypeBuilder<TextInArrayEventAction>& type) {
    type.Field("value", &TextInArrayEventAction::value)
        .Field("texts", &TextInArrayEventAction::texts)
        .Field("found", &TextInArrayEventAction::found)
        .Field("notFound", &TextInArrayEventAction::notFound)
        .Field("caseSensitive", &TextInArrayEventAction::caseSensitive);
}
ENGINE_REFLECTION(TextInArrayEventAction);

void TextInArrayEventAction::Reset() {
    value = engine::FsmString(std::string());
    texts = {};
    found = {};
    notFound = {};
    caseSensitive = engine::FsmBool(false);
}

void TextInArrayEventAction::OnEnter() {
    Run();
    Finish();
}

void TextInArrayEventAction::Run() {
    // Only the presence of a result counts, not its content: an optional that holds an empty text
    // is still true, so an empty element equal to an empty value sends found.
    fsm().Event(TextSwitch::FirstEqual(texts, value.Value(), caseSensitive.Value()) ? found : notFound);
}

}  // namespace brenloch
