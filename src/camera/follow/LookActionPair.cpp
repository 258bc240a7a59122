/*
 * Gives two look inputs as plain floats and switches their actions on and off with the component.
 * Reads go through Read and switching through ForBoth, the two places that deal with an empty
 * action field. EnableActions and DisableActions are reflected too, so they can also be called
 * apart from the component's own enabling.
 */
#include "src/camera/follow/LookActionPair.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"

namespace brenloch {

void LookActionPair::OnEnable() {
    EnableActions();
}

void LookActionPair::OnDisable() {
    DisableActions();
}

float LookActionPair::ReadHorizontal() const {
    return Read(horizontalLookAction);
}

float LookActionPair::ReadVertical() const {
    return Read(verticalLookAction);
}

void LookActionPair::EnableActions() {
    ForBoth(&engine::InputAction::Enable);
}

void LookActionPair::DisableActions() {
    ForBoth(&engine::InputAction::Disable);
}

float LookActionPair::Read(const engine::InputActionProperty& property) {
    const engine::InputAction* action = property.action();
    return action != nullptr ? action->ReadValue<float>() : 0.0f;
}

// Takes the member function to call, so enabling and disabling share one loop and one null check.
// The list holds pointers, so the loop works on the fields themselves and not on copies.
void LookActionPair::ForBoth(void (engine::InputAction::*operation)()) {
    for (const auto* property : {&horizontalLookAction, &verticalLookAction}) {
        if (engine::InputAction* action = property->action()) {
            (action->*operation)();
        }
    }
}

void LookActionPair::Reflect(engine::TypeBuilder<LookActionPair>& type) {
    type.Field("horizontalLookAction", &LookActionPair::horizontalLookAction)
        .Field("verticalLookAction", &LookActionPair::verticalLookAction)
        .Method("EnableActions", &LookActionPair::EnableActions)
        .Method("DisableActions", &LookActionPair::DisableActions);
}
ENGINE_REFLECTION(LookActionPair);

}  // namespace brenloch
