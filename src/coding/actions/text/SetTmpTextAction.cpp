/*
 * Sets the text of a TextMeshProUGUI component on entry, and on each update while everyFrame is
 * on. Apply serves both and keeps the component it found in textComponent_, which saves later runs
 * the lookup.
 */
#include "src/coding/actions/text/SetTmpTextAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/TextMeshProUGUI.h"

namespace brenloch {

void SetTmpTextAction::Reflect(engine::TypeBuilder<SetTmpTextAction>& type) {
    type.Field("gameObject", &SetTmpTextAction::gameObject)
        .Field("text", &SetTmpTextAction::text)
        .Field("everyFrame", &SetTmpTextAction::everyFrame);
}
ENGINE_REFLECTION(SetTmpTextAction);

void SetTmpTextAction::Reset() {
    gameObject = {};
    text = {};
    everyFrame = false;
}

void SetTmpTextAction::OnEnter() {
    Apply();
    if (!everyFrame)
        Finish();
}

void SetTmpTextAction::OnUpdate() {
    Apply();
}

void SetTmpTextAction::Apply() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    // A missing target ends this run only; with everyFrame on, the next update tries again.
    if (target == nullptr)
        return;
    // A destroyed component reads as none, so the object is asked again.
    if (textComponent_ == nullptr)
        textComponent_ = target->GetComponent<engine::TextMeshProUGUI>();
    // Only the target itself is searched, not its children, and a target without the component is
    // passed over without a message.
    if (textComponent_ != nullptr)
        textComponent_->SetText(text.Value());
}

}  // namespace brenloch
