/*
 * Ties a button's click event to a typing coroutine for as long as the state is active. Entry
 * looks up both objects and their components before it adds the listener, and exit removes it.
 * Each click in between hands the stored field to TypingRoutine::Append on the stored runner.
 */
#include "src/coding/actions/typing/TypeOnClickAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "src/coding/actions/typing/TypingRoutine.h"

namespace brenloch {

void TypeOnClickAction::Reflect(engine::TypeBuilder<TypeOnClickAction>& type) {
    type.Field("buttonObject", &TypeOnClickAction::buttonObject)
        .Field("inputObject", &TypeOnClickAction::inputObject)
        .Field("text", &TypeOnClickAction::text)
        .Field("delay", &TypeOnClickAction::delay);
}
ENGINE_REFLECTION(TypeOnClickAction);

void TypeOnClickAction::OnEnter() {
    const engine::Ref<engine::GameObject> buttonTarget = fsm().GetOwnerDefaultTarget(buttonObject);
    const engine::Ref<engine::GameObject> inputTarget = fsm().GetOwnerDefaultTarget(inputObject);
    // Cleared before the early returns: a button kept from an earlier entry would make OnExit
    // remove a listener by an outdated id.
    button_ = nullptr;
    // Without either object the action does nothing; an object without its part is a scene fault.
    if (buttonTarget == nullptr || inputTarget == nullptr) {
        Finish();
        return;
    }
    const engine::Ref<engine::Button> button = buttonTarget->GetComponent<engine::Button>();
    field_ = inputTarget->GetComponent<engine::InputField>();
    if (button == nullptr || field_ == nullptr) {
        LogWarning(button == nullptr ? "the button object has no Button"
                                     : "the input object has no InputField");
        Finish();
        return;
    }
    // Set only when both components exist, so a non-null button tells OnExit that a listener was
    // added.
    button_ = button;
    runner_ = buttonTarget->GetComponent<engine::MonoBehaviour>();
    clickListener_ = button_->onClick().AddListener(callbackOwner(), [this] { OnClick(); });
}

void TypeOnClickAction::OnExit() {
    if (button_ != nullptr)
        button_->onClick().RemoveListener(clickListener_);
}

void TypeOnClickAction::OnClick() {
    // The text is read at the click, while the delay goes by reference and is read again as the
    // routine runs.
    if (runner_ != nullptr)
        runner_->StartCoroutine(TypingRoutine::Append(field_, text.Value(), delay, activation(), true));
}

}  // namespace brenloch
