/*
 * Filters pointer clicks by button, active state and interactability before invoking the onClick
 * listeners.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

}  // namespace engine
