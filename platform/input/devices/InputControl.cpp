/*
 * Measures how far a value is actuated, ignoring y for one-dimensional values.
 */
#include "platform/input/devices/InputControl.h"

#include <cmath>

namespace engine {

float ControlValue::magnitude() const {
    return isVector ? value.magnitude() : std::fabs(value.x);
}

}  // namespace engine
