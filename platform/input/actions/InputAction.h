#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/memory/KeptVector.h"
#include "platform/input/actions/InputActionCallbackContext.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionType.h"
#include "platform/input/actions/InputBinding.h"

namespace engine {

class InputActionMap;

// An input action: a value read from its bindings, with phases and callbacks (see InputActionType). It
// reacts to input only while enabled; the input system drives it during its update.
class InputAction {
public:
    using CallbackContext = InputActionCallbackContext;

    // The press point of buttons, and the release point below which a pressed action counts as released.
    static constexpr float pressPoint = 0.5f;
    static constexpr float releasePoint = pressPoint * 0.75f;

    InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings = {},
                std::string id = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // The map the action belongs to; null for an action of its own (an embedded action).
    InputActionMap* actionMap() const { return map_; }

    void Enable();
    // Disabling an action in progress raises canceled.
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }

    InputActionEvent& started() { return started_; }
    InputActionEvent& performed() { return performed_; }
    InputActionEvent& canceled() { return canceled_; }

    // The current value: float or Vector2. Reading a float from an action whose actuated control gives a
    // vector (or the other way round) is an error in the log and gives zero.
    template <typename T>
    T ReadValue() const;

    // Actuated at least to the press point.
    bool IsPressed() const { return pressed_; }
    // The action reached the press point (fell below the release point, was performed) at some time
    // during the current input update.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    bool triggered() const { return WasPerformedThisFrame(); }

private:
    friend class InputActionMap;
    friend class InputSystem;

    std::vector<ControlValue> ReadBindings() const;
    void ReadBindingsInto(std::vector<ControlValue>& values) const;
    void Evaluate();
    // Moves the action on from the previous readings to the new ones, raising its callbacks.
    void Advance(const std::vector<ControlValue>& previous, const std::vector<ControlValue>& now);
    void EvaluatePassThrough(const std::vector<ControlValue>& previous, const std::vector<ControlValue>& now);
    void AdvanceButton(float actuation);
    void AdvanceValue(bool changed);
    void UpdatePressState(float actuation);
    // Raises the callback; false when the callback switched the action off or on again.
    bool Raise(InputActionEvent& event, InputActionPhase phase);
    void ReportTypeMismatch(const char* requested) const;
    // Switched off by the input system's reset, without callbacks.
    void ForgetEnabledState();

    static constexpr std::uint64_t never = ~std::uint64_t{0};

    std::string name_;
    std::string id_;
    InputActionType type_;
    std::vector<InputBinding> bindings_;
    InputActionMap* map_ = nullptr;

    bool enabled_ = false;
    std::uint64_t enableGeneration_ = 0;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    std::vector<ControlValue> readings_;
    // This update's readings, kept between updates so that an unchanged update allocates nothing.
    std::vector<ControlValue> latestReadings_;
    // The readings an evaluation works from, kept between updates.
    KeptVector<ControlValue> evaluatedNow_;
    KeptVector<ControlValue> evaluatedPrevious_;
    ControlValue value_;
    bool pressed_ = false;
    std::uint64_t pressedUpdate_ = never;
    std::uint64_t releasedUpdate_ = never;
    std::uint64_t performedUpdate_ = never;

    InputActionEvent started_;
    InputActionEvent performed_;
    InputActionEvent canceled_;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;

}  // namespace engine
