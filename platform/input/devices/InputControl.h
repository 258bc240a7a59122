#pragma once

#include "platform/core/math/Vector2.h"

namespace engine {

// A value read from a control or binding: one-dimensional values are in value.x.
struct ControlValue {
    Vector2 value;
    bool isVector = false;

    // How far it is actuated: the absolute value of an axis, the length of a vector.
    float magnitude() const;
    bool operator==(const ControlValue& other) const {
        return value.x == other.value.x && value.y == other.value.y && isVector == other.isVector;
    }
};

// One control of an input device (a key, a button, an axis, a pointer position), as bindings read it.
class InputControl {
public:
    virtual ~InputControl() = default;

    // The value as a vector; a one-dimensional control gives its value in x.
    virtual Vector2 ReadVector() const = 0;
    virtual bool isVector() const { return false; }
    ControlValue ReadControlValue() const { return {ReadVector(), isVector()}; }
};

}  // namespace engine
