/*
 * Turns a left click into onClick, provided the button is active, enabled and interactable; other
 * clicks are dropped without a sign.
 */
#include "platform/ui/controls/Button.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Inherits<Selectable>().Field("onClick", &Button::onClick_);
}
ENGINE_REFLECTION(Button);

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

}  // namespace engine
