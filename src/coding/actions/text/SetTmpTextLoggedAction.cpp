/*
 * Swaps a text-mesh component's text once, on entry, and leaves the former text in the log. The
 * state machine resolves the target, and a missing object and a missing component both end in the
 * same plain Finish.
 */
#include "src/coding/actions/text/SetTmpTextLoggedAction.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/TMP_Text.h"

namespace brenloch {

void SetTmpTextLoggedAction::Reflect(engine::TypeBuilder<SetTmpTextLoggedAction>& type) {
    type.Field("gameObject", &SetTmpTextLoggedAction::gameObject)
        .Field("text", &SetTmpTextLoggedAction::text);
}
ENGINE_REFLECTION(SetTmpTextLoggedAction);

void SetTmpTextLoggedAction::Reset() {
    gameObject = {};
    text = std::string();
}

void SetTmpTextLoggedAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    if (const engine::Ref<engine::TMP_Text> shown =
            target != nullptr ? target->GetComponent<engine::TMP_Text>() : nullptr) {
        // Logged before SetText, because the component holds only the new text afterwards.
        engine::Debug::Log("text of " + target->name() + " was: " + shown->text());
        shown->SetText(text.Value());
    }
    Finish();
}

}  // namespace brenloch
