#pragma once

#include <cstdint>
#include <optional>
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

// The modifier keys held when a key went down, as a bit set.
enum class KeyModifiers : std::uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return static_cast<KeyModifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasModifier(KeyModifiers set, KeyModifiers modifier) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(modifier)) != 0;
}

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
    // For KeyDown: the modifiers held with the key, and whether this is a held key's repeat (which
    // types again but presses nothing again).
    KeyModifiers modifiers = KeyModifiers::None;
    bool repeat = false;
    // For MouseMove: the motion the mouse reported, when it differs from the step between positions
    // (a locked cursor); none: the step between positions.
    std::optional<Vector2> motion;

    static InputEvent KeyDown(Key key, KeyModifiers modifiers = KeyModifiers::None, bool repeat = false);
    static InputEvent KeyUp(Key key);
    static InputEvent MouseButtonDown(MouseButton button);
    static InputEvent MouseButtonUp(MouseButton button);
    static InputEvent MouseMove(Vector2 position);
    static InputEvent MouseScroll(Vector2 scroll);
    static InputEvent Touch(int touchId, TouchPhase phase, Vector2 position);
    static InputEvent Text(std::string text);
};

}  // namespace engine
