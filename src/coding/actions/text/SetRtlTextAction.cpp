/*
 * Pushes a text into a right-to-left text component on entry, and on each update while the action
 * has not finished. Both go through Apply, which resolves the target anew on each run but searches
 * for the component only while it holds none.
 */
#include "src/coding/actions/text/SetRtlTextAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/RtlText.h"

namespace brenloch {

void SetRtlTextAction::Reflect(engine::TypeBuilder<SetRtlTextAction>& type) {
    type.Field("gameObject", &SetRtlTextAction::gameObject)
        .Field("text", &SetRtlTextAction::text)
        .Field("everyFrame", &SetRtlTextAction::everyFrame);
}
ENGINE_REFLECTION(SetRtlTextAction);

void SetRtlTextAction::Reset() {
    gameObject = {};
    text = std::string();
    everyFrame = false;
}

void SetRtlTextAction::OnEnter() {
    Apply();
    if (!everyFrame.Value())
        Finish();
}

void SetRtlTextAction::OnUpdate() {
    Apply();
}

void SetRtlTextAction::Apply() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    // A missing target ends this run without a message; with everyFrame on, the next update tries
    // again.
    if (target == nullptr)
        return;
    // A destroyed component reads as none, so the search through the target and its children then
    // starts again.
    if (textComponent_ == nullptr) {
        textComponent_ = target->GetComponentInChildren<engine::RtlText>();
        if (textComponent_ == nullptr) {
            LogWarning("no right-to-left text on " + target->name() + " or its active children");
            return;
        }
    }
    textComponent_->SetText(text.Value());
}

}  // namespace brenloch
