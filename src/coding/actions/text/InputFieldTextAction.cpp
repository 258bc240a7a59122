/*
 * Writes a text into an input field on entry, and again on each update while everyFrame is on,
 * through the component cached by the base class. OnEnter saves the previous text for OnExit to
 * put back.
 */
#include "src/coding/actions/text/InputFieldTextAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void InputFieldTextAction::Reflect(engine::TypeBuilder<InputFieldTextAction>& type) {
    type.Field("gameObject", &InputFieldTextAction::gameObject)
        .Field("text", &InputFieldTextAction::text)
        .Field("resetOnExit", &InputFieldTextAction::resetOnExit)
        .Field("everyFrame", &InputFieldTextAction::everyFrame);
}
ENGINE_REFLECTION(InputFieldTextAction);

void InputFieldTextAction::Reset() {
    gameObject = {};
    text = {};
    resetOnExit = {};
    everyFrame = false;
}

void InputFieldTextAction::OnEnter() {
    if (UpdateCache(fsm().GetOwnerDefaultTarget(gameObject))) {
        // Saved before the overwrite and only on entry, so the per-frame writes cannot replace it
        // with the action's own text.
        savedText_ = cachedComponent()->text();
        cachedComponent()->SetText(text.Value());
    }
    if (!everyFrame)
        Finish();
}

void InputFieldTextAction::OnUpdate() {
    // Ends the repeated writing once no field is cached.
    if (cachedComponent() == nullptr) {
        Finish();
        return;
    }
    cachedComponent()->SetText(text.Value());
}

void InputFieldTextAction::OnExit() {
    if (cachedComponent() != nullptr && resetOnExit.Value())
        cachedComponent()->SetText(savedText_);
}

}  // namespace brenloch
