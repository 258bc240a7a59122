/*
 * Connects three input actions to three callbacks through one table, which enabling and disabling
 * both walk. Each callback overwrites its own stored value, and the accessors hand that value out
 * without resetting it.
 */
#include "src/player/camera/CameraLookInput.h"

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionCallbackContext.h"
#include "platform/input/actions/InputActionPropertyField.h"

namespace brenloch {

const std::array<CameraLookInput::Feed, 3>& CameraLookInput::Feeds() {
    // A row's index is also its index in subscriptions_, so both loops must see the same rows in
    // the same order.
    static const std::array<Feed, 3> feeds = {{
        {&CameraLookInput::verticalLookAction, &CameraLookInput::OnVerticalLook},
        {&CameraLookInput::horizontalLookAction, &CameraLookInput::OnHorizontalLook},
        {&CameraLookInput::turnAction, &CameraLookInput::OnTurn},
    }};
    return feeds;
}

void CameraLookInput::OnEnable() {
    const engine::Ref<CameraLookInput> self(this);
    for (std::size_t i = 0; i < Feeds().size(); ++i) {
        engine::InputAction* action = (this->*Feeds()[i].action).action();
        if (action == nullptr)
            continue;
        const auto feed = [self, callback =
                                     Feeds()[i].callback](const engine::InputActionCallbackContext& context) {
            // Tested when the input arrives, not when subscribing, so a call that finds the
            // reference null does nothing.
            if (self != nullptr)
                (self.get()->*callback)(context);
        };
        // Both phases feed the same callback, so a cancel overwrites the last value by the usual
        // route. Subscribing comes before Enable, so a value reported on enabling is not missed.
        subscriptions_[i] = {action->performed().Add(*this, feed), action->canceled().Add(*this, feed)};
        action->Enable();
    }
}

void CameraLookInput::OnDisable() {
    // Disabling first lets a look in progress report its cancel, so no stale value stays behind.
    for (std::size_t i = 0; i < Feeds().size(); ++i) {
        // The field is read afresh, so it must still hold the action used in OnEnable: the stored
        // handles belong to that action's events.
        engine::InputAction* action = (this->*Feeds()[i].action).action();
        if (action == nullptr)
            continue;
        action->Disable();
        action->performed().Remove(subscriptions_[i].performed);
        action->canceled().Remove(subscriptions_[i].canceled);
    }
}

void CameraLookInput::OnVerticalLook(const engine::InputActionCallbackContext& context) {
    // Assigned, not summed: callbacks of 3 and then 2 within one frame leave 2, not 5.
    verticalLookDelta_ = context.ReadValue<float>();
}

void CameraLookInput::OnHorizontalLook(const engine::InputActionCallbackContext& context) {
    horizontalLookDelta_ = context.ReadValue<float>();
}

void CameraLookInput::OnTurn(const engine::InputActionCallbackContext& context) {
    turnAxis_ = context.ReadValue<float>();
}

void CameraLookInput::Reflect(engine::TypeBuilder<CameraLookInput>& type) {
    type.Field("verticalLookAction", &CameraLookInput::verticalLookAction)
        .Field("horizontalLookAction", &CameraLookInput::horizontalLookAction)
        .Field("turnAction", &CameraLookInput::turnAction);
}
ENGINE_REFLECTION(CameraLookInput);

}  // namespace brenloch
