#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace brenloch {

// Where a switchable joystick's background sits: fixed in place, floating at the touch point, or
// dynamic, also following the finger.
enum class JoystickMode { Fixed = 0, Floating = 1, Dynamic = 2 };

inline constexpr engine::EnumName<JoystickMode> kJoystickModeNames[] = {
    {JoystickMode::Fixed, "Fixed"}, {JoystickMode::Floating, "Floating"}, {JoystickMode::Dynamic, "Dynamic"}};
constexpr std::span<const engine::EnumName<JoystickMode>> EnumNames(JoystickMode) {
    return kJoystickModeNames;
}

}  // namespace brenloch
