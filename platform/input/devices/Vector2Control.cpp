/*
 * Holds a 2D value together with its two axes. SetValue writes all three, so the whole and its
 * parts agree.
 */
#include "platform/input/devices/Vector2Control.h"

namespace engine {

const InputControl* Vector2Control::TryGetControl(std::string_view path) const {
    if (path.empty()) {
        return this;
    }
    if (path == "x") {
        return &x_;
    }
    if (path == "y") {
        return &y_;
    }
    return nullptr;
}

void Vector2Control::SetValue(Vector2 value) {
    value_ = value;
    x_.SetValue(value.x);
    y_.SetValue(value.y);
}

}  // namespace engine
