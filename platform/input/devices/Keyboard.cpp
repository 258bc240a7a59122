/*
 * Turns input events into button state per key and a list of what was typed. BeginUpdate must come
 * before an update's events, as it resets the frame flags and typed_; Apply then records typing
 * and passes presses and releases to SetKey, which keeps anyKey_ in step through a count of held
 * keys.
 */
#include "platform/input/devices/Keyboard.h"

#include "platform/input/InputSystem.h"

namespace engine {

Keyboard* Keyboard::current() {
    return InputSystem::GetDevice<Keyboard>();
}

const ButtonControl& Keyboard::operator[](Key key) const {
    return keys_[static_cast<std::size_t>(key)];
}

const InputControl* Keyboard::TryGetControl(std::string_view path) const {
    if (path == "anyKey") {
        return &anyKey_;
    }
    const auto key = KeyFromName(path);
    return key ? &(*this)[*key] : nullptr;
}

void Keyboard::BeginUpdate() {
    for (auto& key : keys_) {
        key.BeginUpdate();
    }
    anyKey_.BeginUpdate();
    typed_.clear();
}

void Keyboard::Apply(const InputEvent& event) {
    if (event.type == InputEventType::Text) {
        typed_.push_back(event);
        return;
    }
    // Checked after Text, which is recorded whether or not it carries a key.
    if (event.key == Key::None) {
        return;
    }
    if (event.type == InputEventType::KeyDown) {
        // The modifiers of a key are those held when it went down, whatever is held at the frame's end.
        InputEvent& typed = typed_.emplace_back(event);
        // Read before SetKey, so the first press of LeftShift does not count itself as a held
        // modifier. Modifiers the event already carries are kept.
        typed.modifiers = typed.modifiers | heldModifiers();
        if (!event.repeat)
            SetKey(event.key, true);
    } else if (event.type == InputEventType::KeyUp) {
        SetKey(event.key, false);
    }
}

bool Keyboard::ctrlPressed() const {
    return (*this)[Key::LeftCtrl].isPressed() || (*this)[Key::RightCtrl].isPressed();
}

bool Keyboard::shiftPressed() const {
    return (*this)[Key::LeftShift].isPressed() || (*this)[Key::RightShift].isPressed();
}

KeyModifiers Keyboard::heldModifiers() const {
    const auto held = [this](Key left, Key right, KeyModifiers modifier) {
        return (*this)[left].isPressed() || (*this)[right].isPressed() ? modifier : KeyModifiers::None;
    };
    return held(Key::LeftShift, Key::RightShift, KeyModifiers::Shift) |
           held(Key::LeftCtrl, Key::RightCtrl, KeyModifiers::Ctrl) |
           held(Key::LeftAlt, Key::RightAlt, KeyModifiers::Alt);
}

void Keyboard::SetKey(Key key, bool pressed) {
    auto& control = keys_[static_cast<std::size_t>(key)];
    // Skipping an unchanged state keeps pressedCount_ exact: a second KeyDown for a held key would
    // count it twice and leave anyKey_ pressed after the release.
    if (control.isPressed() == pressed) {
        return;
    }
    control.SetPressed(pressed);
    pressedCount_ += pressed ? 1 : -1;
    anyKey_.SetPressed(pressedCount_ > 0);
}

}  // namespace engine
