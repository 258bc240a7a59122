/*
 * Builds input events from their parts. The public factories go through small helpers that set the
 * type and the one field a kind of event needs, then add what is particular to them. Fields a
 * factory does not set keep the defaults of InputEvent.
 */
#include "platform/input/events/InputEvent.h"

namespace engine {

namespace {

InputEvent Make(InputEventType type) {
    InputEvent event;
    event.type = type;
    return event;
}

InputEvent KeyEvent(InputEventType type, Key key) {
    InputEvent event = Make(type);
    event.key = key;
    return event;
}

InputEvent ButtonEvent(InputEventType type, MouseButton button) {
    InputEvent event = Make(type);
    event.button = button;
    return event;
}

// Scroll events come through here too, so their amount travels in the position field.
InputEvent PointerEvent(InputEventType type, Vector2 position) {
    InputEvent event = Make(type);
    event.position = position;
    return event;
}

}  // namespace

InputEvent InputEvent::KeyDown(Key key, KeyModifiers modifiers, bool repeat) {
    InputEvent event = KeyEvent(InputEventType::KeyDown, key);
    event.modifiers = modifiers;
    event.repeat = repeat;
    return event;
}

InputEvent InputEvent::KeyUp(Key key) {
    return KeyEvent(InputEventType::KeyUp, key);
}

InputEvent InputEvent::MouseButtonDown(MouseButton button) {
    return ButtonEvent(InputEventType::MouseButtonDown, button);
}

InputEvent InputEvent::MouseButtonUp(MouseButton button) {
    return ButtonEvent(InputEventType::MouseButtonUp, button);
}

// Leaves motion empty, which means the step between positions; a caller with a differing reported
// motion sets it afterwards.
InputEvent InputEvent::MouseMove(Vector2 position) {
    return PointerEvent(InputEventType::MouseMove, position);
}

InputEvent InputEvent::MouseScroll(Vector2 scroll) {
    return PointerEvent(InputEventType::MouseScroll, scroll);
}

InputEvent InputEvent::Touch(int touchId, TouchPhase phase, Vector2 position) {
    InputEvent event = PointerEvent(InputEventType::Touch, position);
    event.touchId = touchId;
    event.touchPhase = phase;
    return event;
}

InputEvent InputEvent::Text(std::string text) {
    InputEvent event = Make(InputEventType::Text);
    // The text is taken by value and moved, so a caller passing a temporary pays for no copy.
    event.text = std::move(text);
    return event;
}

}  // namespace engine
