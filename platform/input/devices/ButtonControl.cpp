/*
 * Tracks a button's state and its changes within an input update; BeginUpdate must run before the
 * update's events, saving the old state and clearing the flags.
 */
#include "platform/input/devices/ButtonControl.h"

namespace engine {

void ButtonControl::SetPressed(bool pressed) {
    wentDownInUpdate_ = wentDownInUpdate_ || (pressed && !pressed_);
    wentUpInUpdate_ = wentUpInUpdate_ || (!pressed && pressed_);
    pressed_ = pressed;
    SetValue(pressed ? 1.0f : 0.0f);
}

void ButtonControl::BeginUpdate() {
    pressedAtPreviousUpdate_ = pressed_;
    wentDownInUpdate_ = false;
    wentUpInUpdate_ = false;
}

}  // namespace engine
