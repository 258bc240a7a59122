/*
 * Follows the readings of an action's bindings and turns their changes into started, performed and
 * canceled callbacks. While enabled, the action is registered with InputSystem, which calls
 * Evaluate; that compares new readings with the last ones and hands a difference to Advance, where
 * the action type decides the phases. Value and phase are set before a callback is raised, so the
 * callback sees the new state. Callbacks may switch the action off or on, so steps after one go on
 * only if Raise says that the enabled state is unchanged.
 */
#include "platform/input/actions/InputAction.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/input/InputSystem.h"

namespace engine {

InputAction::InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings,
                         std::string id)
    : name_(std::move(name)), id_(std::move(id)), type_(type), bindings_(std::move(bindings)) {}

// InputSystem holds a plain pointer to an enabled action, so it must be taken out here. No
// canceled callback is raised.
InputAction::~InputAction() {
    if (enabled_) {
        InputSystem::UnregisterEnabled(*this);
    }
}

void InputAction::Enable() {
    if (enabled_) {
        return;
    }
    enabled_ = true;
    ++enableGeneration_;
    phase_ = InputActionPhase::Waiting;
    value_ = {};
    pressed_ = false;
    // Controls already held count from now on. A value action starts from zero instead, so the next input
    // update reports a control that is already actuated (its initial state check).
    readings_ =
        type_ == InputActionType::Value ? std::vector<ControlValue>(bindings_.size()) : ReadBindings();
    // The first change of the controls then evaluates without an allocation, as the later ones do.
    evaluatedNow_.Reserve(bindings_.size());
    evaluatedPrevious_.Reserve(bindings_.size());
    InputSystem::RegisterEnabled(*this);
}

void InputAction::Disable() {
    if (!enabled_) {
        return;
    }
    // The phase is read before ForgetEnabledState overwrites it. The canceled callback then comes
    // last, when the action is already off and its value zero, so it may enable the action again.
    const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    ForgetEnabledState();
    InputSystem::UnregisterEnabled(*this);
    if (inProgress) {
        InputActionCallbackContext context(*this, InputActionPhase::Canceled);
        canceled_.Invoke(context);
    }
}

// Leaves the InputSystem list alone: Disable unregisters separately, and InputSystem::Reset has
// already emptied the list.
void InputAction::ForgetEnabledState() {
    enabled_ = false;
    ++enableGeneration_;
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    pressed_ = false;
}

bool InputAction::WasPressedThisFrame() const {
    return pressedUpdate_ == InputSystem::updateCount();
}

bool InputAction::WasReleasedThisFrame() const {
    return releasedUpdate_ == InputSystem::updateCount();
}

bool InputAction::WasPerformedThisFrame() const {
    return performedUpdate_ == InputSystem::updateCount();
}

std::vector<ControlValue> InputAction::ReadBindings() const {
    std::vector<ControlValue> values;
    ReadBindingsInto(values);
    return values;
}

void InputAction::ReadBindingsInto(std::vector<ControlValue>& values) const {
    values.clear();
    values.reserve(bindings_.size());
    for (const auto& binding : bindings_) {
        values.push_back(binding.Read());
    }
}

void InputAction::Evaluate() {
    ReadBindingsInto(latestReadings_);
    // Nothing is raised while the readings stay the same. With no bindings both lists are empty
    // and equal, so Advance is not reached with an empty list.
    if (latestReadings_ == readings_) {
        return;
    }
    // Copies, in lists kept between updates: the callbacks may switch the action off and on, which reads
    // the bindings again.
    auto now = evaluatedNow_.Borrow();
    auto previous = evaluatedPrevious_.Borrow();
    *now = latestReadings_;
    previous->swap(readings_);
    // The new readings are stored before any callback runs; stored afterwards, they would
    // overwrite those that a callback's Enable had just set.
    readings_ = *now;
    Advance(*previous, *now);
}

void InputAction::Advance(const std::vector<ControlValue>& previous, const std::vector<ControlValue>& now) {
    // Pass-through actions leave before the comparison below, since they report each changed
    // binding and not the strongest.
    if (type_ == InputActionType::PassThrough) {
        EvaluatePassThrough(previous, now);
        return;
    }
    // With several bindings actuated, the most actuated one decides the value.
    const auto strongest = std::max_element(
        now.begin(), now.end(), [](const auto& a, const auto& b) { return a.magnitude() < b.magnitude(); });
    const ControlValue previousValue = std::exchange(value_, *strongest);
    const float actuation = value_.magnitude();
    UpdatePressState(actuation);
    if (type_ == InputActionType::Button) {
        AdvanceButton(actuation);
    } else {
        AdvanceValue(!(value_ == previousValue));
    }
}

// Raises performed once per changed binding, in binding order, with value_ set to that binding's
// reading: two bindings changed by one event give two callbacks. There is no started or canceled
// here, and a return to zero is reported as performed too.
void InputAction::EvaluatePassThrough(const std::vector<ControlValue>& previous,
                                      const std::vector<ControlValue>& now) {
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (now[index] == previous[index]) {
            continue;
        }
        value_ = now[index];
        UpdatePressState(value_.magnitude());
        phase_ = InputActionPhase::Performed;
        if (!Raise(performed_, InputActionPhase::Performed)) {
            return;
        }
    }
}

// Starts at the first actuation, performs at pressPoint and cancels at releasePoint, or at zero if
// it never performed. With a pressPoint of 0.5 and a releasePoint of 0.4, readings of 0.3, 0.6,
// 0.45 and 0.4 give started, performed, nothing and canceled.
void InputAction::AdvanceButton(float actuation) {
    if (phase_ == InputActionPhase::Waiting && actuation > 0.0f) {
        phase_ = InputActionPhase::Started;
        if (!Raise(started_, InputActionPhase::Started)) {
            return;
        }
        if (actuation >= pressPoint) {
            phase_ = InputActionPhase::Performed;
            Raise(performed_, InputActionPhase::Performed);
        }
    } else if (phase_ == InputActionPhase::Started && actuation >= pressPoint) {
        phase_ = InputActionPhase::Performed;
        Raise(performed_, InputActionPhase::Performed);
    } else if ((phase_ == InputActionPhase::Started && actuation == 0.0f) ||
               (phase_ == InputActionPhase::Performed && actuation <= releasePoint)) {
        phase_ = InputActionPhase::Waiting;
        Raise(canceled_, InputActionPhase::Canceled);
    }
}

// The phase stays Started while the control is actuated, and each change of value raises performed
// again. Going from zero to (1, 0), then (0, 1), then zero gives started and performed, performed,
// then canceled; the second step counts although the magnitude is still 1.
void InputAction::AdvanceValue(bool changed) {
    const bool actuated = value_.magnitude() > 0.0f;
    if (phase_ == InputActionPhase::Waiting && actuated) {
        phase_ = InputActionPhase::Started;
        if (Raise(started_, InputActionPhase::Started)) {
            Raise(performed_, InputActionPhase::Performed);
        }
    } else if (phase_ == InputActionPhase::Started && !actuated) {
        phase_ = InputActionPhase::Waiting;
        Raise(canceled_, InputActionPhase::Canceled);
    } else if (phase_ == InputActionPhase::Started && changed) {
        Raise(performed_, InputActionPhase::Performed);
    }
}

// Between releasePoint and pressPoint the state stays as it was, so a control hovering near one
// threshold does not flicker.
void InputAction::UpdatePressState(float actuation) {
    if (!pressed_ && actuation >= pressPoint) {
        pressed_ = true;
        pressedUpdate_ = InputSystem::updateCount();
    } else if (pressed_ && actuation <= releasePoint) {
        pressed_ = false;
        releasedUpdate_ = InputSystem::updateCount();
    }
}

bool InputAction::Raise(InputActionEvent& event, InputActionPhase phase) {
    if (phase == InputActionPhase::Performed) {
        // Stamped before the callback, so that WasPerformedThisFrame is already true inside it.
        performedUpdate_ = InputSystem::updateCount();
    }
    // A flag would not show a callback that disables and enables the action again, but the
    // generation does: it goes from 1 to 3, and the caller stops working with outdated readings.
    const auto generation = enableGeneration_;
    event.Invoke(InputActionCallbackContext(*this, phase));
    return enableGeneration_ == generation;
}

void InputAction::ReportTypeMismatch(const char* requested) const {
    Debug::LogError("Cannot read a " + std::string(requested) + " from input action '" + name_ +
                    "': its control gives a " + (value_.isVector ? "Vector2" : "float"));
}

template <>
float InputAction::ReadValue<float>() const {
    // A value at rest reads as zero in either form without an error; a mismatch is reported only
    // once the control is actuated.
    if (value_.isVector && value_.magnitude() > 0.0f) {
        ReportTypeMismatch("float");
        return 0.0f;
    }
    return value_.value.x;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    if (!value_.isVector && value_.magnitude() > 0.0f) {
        ReportTypeMismatch("Vector2");
        return Vector2::zero();
    }
    return value_.value;
}

}  // namespace engine
