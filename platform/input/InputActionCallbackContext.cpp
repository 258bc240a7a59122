/*
 * Forwards a callback's reads to its action, so they give the action's value at the time of
 * reading.
 */
#include "platform/input/InputActionCallbackContext.h"

#include "platform/input/InputAction.h"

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
