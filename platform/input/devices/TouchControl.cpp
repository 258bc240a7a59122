/*
 * Keeps one touch's state across input updates. Begin starts the touch, Continue applies its later
 * events, and BeginUpdate ages the phase and clears the movement before the next events arrive.
 */
#include "platform/input/devices/TouchControl.h"

#include "platform/input/devices/InputDevice.h"

namespace engine {

bool TouchControl::isInProgress() const {
    return phase_ == TouchPhase::Began || phase_ == TouchPhase::Moved || phase_ == TouchPhase::Stationary;
}

const InputControl* TouchControl::TryGetControl(std::string_view path) const {
    const auto [head, rest] = InputDevice::SplitFirst(path);
    const Vector2Control* vector = head == "position" ? &position_ : head == "delta" ? &delta_ : nullptr;
    if (vector) {
        return vector->TryGetControl(rest);
    }
    return path == "press" ? &press_ : nullptr;
}

void TouchControl::Begin(int touchId, Vector2 position) {
    touchId_ = touchId;
    phase_ = TouchPhase::Began;
    position_.SetValue(position);
    delta_.SetValue(Vector2::zero());
    press_.SetPressed(true);
}

// The movement adds up over an update's events: from x 100, moves to 110 and then 115 leave a
// delta of 15. The delta must be computed before position_ is overwritten, and press_ set after
// phase_, which isInProgress reads.
void TouchControl::Continue(TouchPhase phase, Vector2 position) {
    phase_ = phase;
    delta_.SetValue(delta_.ReadValue() + (position - position_.ReadValue()));
    position_.SetValue(position);
    press_.SetPressed(isInProgress());
}

void TouchControl::BeginUpdate() {
    press_.BeginUpdate();
    delta_.SetValue(Vector2::zero());
    if (phase_ == TouchPhase::Began || phase_ == TouchPhase::Moved) {
        phase_ = TouchPhase::Stationary;
    } else if (phase_ == TouchPhase::Ended || phase_ == TouchPhase::Canceled) {
        phase_ = TouchPhase::None;
    }
}

}  // namespace engine
