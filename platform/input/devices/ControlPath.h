#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/devices/InputControl.h"

namespace engine {

// A path to a device control as bindings give it: "<Keyboard>/space", "<Mouse>/position/x",
// "<Touchscreen>/primaryTouch/position".
struct ControlPath {
    std::string layout;
    std::string control;

    // The path, or none when the text does not have the "<Layout>/control" form.
    static std::optional<ControlPath> Parse(std::string_view text);
    std::string ToString() const;

    // The control of the current device of that layout; null while there is no such device.
    const InputControl* Resolve() const;
    // The control's value; zero while there is no device.
    ControlValue Read() const;
};

}  // namespace engine
