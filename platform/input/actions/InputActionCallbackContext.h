#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/input/actions/InputActionType.h"

namespace engine {

class InputAction;

// What an action callback receives: the action and the phase the callback is for.
class InputActionCallbackContext {
public:
    InputActionCallbackContext(InputAction& action, InputActionPhase phase)
        : action_(&action), phase_(phase) {}

    InputAction& action() const { return *action_; }
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }

    // The action's value now (zero in a canceled callback): float or Vector2.
    template <typename T>
    T ReadValue() const;

private:
    InputAction* action_;
    InputActionPhase phase_;
};

template <>
float InputActionCallbackContext::ReadValue<float>() const;
template <>
Vector2 InputActionCallbackContext::ReadValue<Vector2>() const;

}  // namespace engine
