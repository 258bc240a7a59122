/*
 * Sets the pressed flag and the axis value together, so both agree.
 */
#include "platform/input/ButtonControl.h"

namespace engine {

void ButtonControl::SetPressed(bool pressed) {
    pressed_ = pressed;
    SetValue(pressed ? 1.0f : 0.0f);
}

}  // namespace engine
