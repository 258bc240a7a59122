/*
 * Looks up the property's action on each call and switches it on or off; the state is kept by the
 * action and not here.
 */
#include "src/ui/windows/ActionSwitch.h"

#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionProperty.h"

namespace brenloch {

void SetActionEnabled(const engine::InputActionProperty& property, bool enabled) {
    engine::InputAction* action = property.action();
    if (action == nullptr)
        return;
    if (enabled)
        action->Enable();
    else
        action->Disable();
}

}  // namespace brenloch
