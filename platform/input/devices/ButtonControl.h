#pragma once

#include "platform/input/devices/AxisControl.h"

namespace engine {

// A key or button: value 1 while pressed, 0 when not. The frame flags compare the state now with the state
// at the previous input update.
class ButtonControl : public AxisControl {
public:
    bool isPressed() const { return pressed_; }
    bool wasPressedThisFrame() const { return pressed_ && !pressedAtPreviousUpdate_; }
    bool wasReleasedThisFrame() const { return !pressed_ && pressedAtPreviousUpdate_; }
    // Whether it went down (up) at any event of the current input update, also when it came back up
    // (down) in the same update: the older input manager's one-frame flags.
    bool wentDownInUpdate() const { return wentDownInUpdate_; }
    bool wentUpInUpdate() const { return wentUpInUpdate_; }

    // Set by the device that owns the control.
    void SetPressed(bool pressed);
    // Called by the device at the start of each input update.
    void BeginUpdate();

private:
    bool pressed_ = false;
    bool pressedAtPreviousUpdate_ = false;
    bool wentDownInUpdate_ = false;
    bool wentUpInUpdate_ = false;
};

}  // namespace engine
