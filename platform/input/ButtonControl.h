#pragma once

#include "platform/input/AxisControl.h"

namespace engine {

// A key or button: value 1 while pressed, 0 when not. The frame flags compare the state now with the state
// at the previous input update.
class ButtonControl : public AxisControl {
public:
    bool isPressed() const { return pressed_; }
    bool wasPressedThisFrame() const { return pressed_ && !pressedAtPreviousUpdate_; }
    bool wasReleasedThisFrame() const { return !pressed_ && pressedAtPreviousUpdate_; }

    // Set by the device that owns the control.
    void SetPressed(bool pressed);
    // Called by the device at the start of each input update.
    void BeginUpdate() { pressedAtPreviousUpdate_ = pressed_; }

private:
    bool pressed_ = false;
    bool pressedAtPreviousUpdate_ = false;
};

}  // namespace engine
