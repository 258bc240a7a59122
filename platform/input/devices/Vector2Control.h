#pragma once

#include <string_view>

#include "platform/input/devices/AxisControl.h"

namespace engine {

// A control with a 2D value (pointer position, delta, scroll), with its x and y as child axes.
class Vector2Control : public InputControl {
public:
    Vector2 ReadValue() const { return value_; }
    Vector2 ReadVector() const override { return value_; }
    bool isVector() const override { return true; }
    const AxisControl& x() const { return x_; }
    const AxisControl& y() const { return y_; }

    // This control for an empty path, its axis for "x" or "y"; null for any other path.
    const InputControl* TryGetControl(std::string_view path) const;

    // Set by the device that owns the control.
    void SetValue(Vector2 value);

private:
    Vector2 value_;
    AxisControl x_;
    AxisControl y_;
};

}  // namespace engine
