#pragma once

#include <string>

#include "platform/core/math/Vector2.h"
#include "platform/input/devices/Key.h"
#include "platform/input/devices/MouseButton.h"
#include "platform/input/devices/TouchPhase.h"

namespace engine {

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseButtonDown,
    MouseButtonUp,
    MouseMove,
    MouseScroll,
    Touch,
    Text
};

// One device event for the next input update: plain data, so tests and replay files can build it from a
// key name, a button, a pointer position or a touch.
struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    Key key = Key::None;
    MouseButton button = MouseButton::Left;
    // Pointer or touch position in screen pixels; for MouseScroll the scroll amount.
    Vector2 position;
    int touchId = 0;
    TouchPhase touchPhase = TouchPhase::None;
    // For Text: the characters typed (UTF-8), as a keyboard's text input delivers them.
    std::string text;

    static InputEvent KeyDown(Key key);
    static InputEvent KeyUp(Key key);
    static InputEvent MouseButtonDown(MouseButton button);
    static InputEvent MouseButtonUp(MouseButton button);
    static InputEvent MouseMove(Vector2 position);
    static InputEvent MouseScroll(Vector2 scroll);
    static InputEvent Touch(int touchId, TouchPhase phase, Vector2 position);
    static InputEvent Text(std::string text);
};

}  // namespace engine
