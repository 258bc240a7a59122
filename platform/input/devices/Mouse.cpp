/*
 * Gathers mouse events into control state for one input update. BeginUpdate clears movement and
 * scroll, and Apply then adds each event to them, so several moves in one update sum up, while
 * position_ and placed_ carry over to the next. TryGetControl offers the same controls to bindings
 * by name.
 */
#include "platform/input/devices/Mouse.h"

#include "platform/input/InputSystem.h"

namespace engine {

Mouse* Mouse::current() {
    return InputSystem::GetDevice<Mouse>();
}

const ButtonControl& Mouse::button(MouseButton which) const {
    switch (which) {
        case MouseButton::Right:
            return right_;
        case MouseButton::Middle:
            return middle_;
        case MouseButton::Left:
            break;
    }
    return left_;
}

ButtonControl& Mouse::button(MouseButton which) {
    // Reuses the const overload's switch; casting const away is valid because this object is not
    // const here and the control is its own member.
    return const_cast<ButtonControl&>(std::as_const(*this).button(which));
}

const InputControl* Mouse::TryGetControl(std::string_view path) const {
    const auto [head, rest] = SplitFirst(path);
    const Vector2Control* vector = head == "position" ? &position_
                                   : head == "delta"  ? &delta_
                                   : head == "scroll" ? &scroll_
                                                      : nullptr;
    if (vector) {
        return vector->TryGetControl(rest);
    }
    if (!rest.empty()) {
        return nullptr;
    }
    if (path == "leftButton" || path == "press") {
        return &left_;
    }
    if (path == "rightButton") {
        return &right_;
    }
    if (path == "middleButton") {
        return &middle_;
    }
    return nullptr;
}

void Mouse::BeginUpdate() {
    delta_.SetValue(Vector2::zero());
    scroll_.SetValue(Vector2::zero());
    left_.BeginUpdate();
    right_.BeginUpdate();
    middle_.BeginUpdate();
}

void Mouse::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::MouseButtonDown:
        case InputEventType::MouseButtonUp:
            button(event.button).SetPressed(event.type == InputEventType::MouseButtonDown);
            break;
        case InputEventType::MouseMove:
            // Adds the event's own motion if it has one, else the step from the old position, so
            // position_ must be set after this. Without motion, x going from 10 to 14 to 11 adds 4
            // and then -3, leaving a delta of 1.
            if (placed_)
                delta_.SetValue(delta_.ReadValue() +
                                event.motion.value_or(event.position - position_.ReadValue()));
            placed_ = true;
            position_.SetValue(event.position);
            break;
        case InputEventType::MouseScroll:
            // A scroll event carries its amount in position, not a place on the screen.
            scroll_.SetValue(scroll_.ReadValue() + event.position);
            break;
        default:
            break;
    }
}

}  // namespace engine
