#pragma once

#include "src/player/joystick/Joystick.h"

namespace brenloch {

// A joystick whose background stays where the scene put it.
class FixedJoystick final : public Joystick {};

}  // namespace brenloch
