#pragma once

#include "platform/input/devices/InputControl.h"

namespace engine {

// A control with one float value.
class AxisControl : public InputControl {
public:
    float ReadValue() const { return value_; }
    Vector2 ReadVector() const override { return {value_, 0.0f}; }

    // Set by the device that owns the control.
    void SetValue(float value) { value_ = value; }

private:
    float value_ = 0.0f;
};

}  // namespace engine
