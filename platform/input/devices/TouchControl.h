#pragma once

#include <string_view>

#include "platform/input/devices/ButtonControl.h"
#include "platform/input/devices/TouchPhase.h"
#include "platform/input/devices/Vector2Control.h"

namespace engine {

// The state of one finger on a touchscreen: its id, phase, position and movement within the current input
// update, and press (held from Began until Ended or Canceled).
class TouchControl {
public:
    int touchId() const { return touchId_; }
    TouchPhase phase() const { return phase_; }
    bool isInProgress() const;
    const Vector2Control& position() const { return position_; }
    const Vector2Control& delta() const { return delta_; }
    const ButtonControl& press() const { return press_; }

    // "position", "delta" (each also with "/x" or "/y") or "press".
    const InputControl* TryGetControl(std::string_view path) const;

    // Set by the touchscreen.
    void Begin(int touchId, Vector2 position);
    void Continue(TouchPhase phase, Vector2 position);
    // A touch that had an event in the last update and none since: Began and Moved become Stationary,
    // Ended and Canceled become None.
    void BeginUpdate();

private:
    int touchId_ = 0;
    TouchPhase phase_ = TouchPhase::None;
    Vector2Control position_;
    Vector2Control delta_;
    ButtonControl press_;
};

}  // namespace engine
