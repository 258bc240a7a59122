/*
 * Passes a button's clicks on to its owner and shows whether the action is possible. Clicks are
 * forwarded only between OnEnable and OnDisable, while SetState may be called at any time.
 */
#include "src/ui/shop/ActionButton.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {

void ActionButton::Reflect(engine::TypeBuilder<ActionButton>& type) {
    type.Field("button", &ActionButton::button)
        .Field("offObject", &ActionButton::offObject)
        .Field("onObject", &ActionButton::onObject);
}
ENGINE_REFLECTION(ActionButton);

void ActionButton::OnEnable() {
    listeners_.AddClickRaising(button, *this, &ActionButton::clicked);
}

void ActionButton::OnDisable() {
    listeners_.RemoveAll();
}

// The two objects swap, so at most one is switched on by this call. Each of the three references
// is optional.
void ActionButton::SetState(bool possible) {
    if (offObject != nullptr)
        offObject->SetActive(!possible);
    if (onObject != nullptr)
        onObject->SetActive(possible);
    if (button != nullptr)
        button->SetInteractable(possible);
}

}  // namespace brenloch
