/*
 * Forwards value reads to the action itself, so a callback gets the value at the moment it asks.
 */
#include "platform/input/actions/InputActionCallbackContext.h"

#include "platform/input/actions/InputAction.h"

namespace engine {

template <>
float InputActionCallbackContext::ReadValue<float>() const {
    return action_->ReadValue<float>();
}

template <>
Vector2 InputActionCallbackContext::ReadValue<Vector2>() const {
    return action_->ReadValue<Vector2>();
}

}  // namespace engine
