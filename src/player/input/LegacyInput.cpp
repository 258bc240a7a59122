/*
 * Answers key and mouse queries by looking up a control on the current device and then asking it
 * for one state. Key codes pass through a small table to the input system's keys, and a code
 * outside it logs a warning. Both lookups yield null when there is no control, and StateOf turns
 * that null into false, so the public queries need no checks of their own. The devices are fetched
 * anew on each call and nothing is cached.
 */
#include "src/player/input/LegacyInput.h"

#include <array>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/input/devices/Mouse.h"

namespace brenloch {

namespace {

using engine::Key;
using engine::KeyCode;

// The keys the game's scripts ask for by their old codes; the effect demos read theirs from the older
// input manager.
constexpr std::array<std::pair<KeyCode, Key>, 6> kSupportedKeys = {{
    {KeyCode::Backspace, Key::Backspace},
    {KeyCode::Escape, Key::Escape},
    {KeyCode::Space, Key::Space},
    {KeyCode::K, Key::K},
    {KeyCode::UpArrow, Key::UpArrow},
    {KeyCode::DownArrow, Key::DownArrow},
}};

constexpr const char* kUnsupportedKeyFormat =
    "LegacyInput: key code {} is not supported (only Backspace, Escape, Space, K, UpArrow and DownArrow "
    "are)";

std::string UnsupportedKeyMessage(KeyCode code) {
    std::string message = kUnsupportedKeyFormat;
    // The format must keep its "{}": without it find returns npos and replace throws
    // std::out_of_range.
    message.replace(message.find("{}"), 2, engine::KeyCodeName(code));
    return message;
}

// A button state, false while the control is missing.
bool StateOf(const engine::ButtonControl* control, bool (engine::ButtonControl::*state)() const) {
    return control != nullptr && (control->*state)();
}

}  // namespace

bool LegacyInput::TryGetKeyControl(const engine::Keyboard& keyboard, KeyCode code,
                                   const engine::ButtonControl*& control) {
    for (const auto& [supported, key] : kSupportedKeys) {
        if (supported == code) {
            control = &keyboard[key];
            return true;
        }
    }
    // There is no memory of earlier warnings, so a script that polls an unsupported code every
    // frame logs one every frame.
    engine::Debug::LogWarning(UnsupportedKeyMessage(code));
    // Cleared on failure too, so the caller never keeps a pointer from an earlier lookup.
    control = nullptr;
    return false;
}

const engine::ButtonControl* LegacyInput::KeyControl(KeyCode code) {
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    const engine::ButtonControl* control = nullptr;
    // Without a keyboard the table is not consulted, so even an unsupported code gives null with
    // no warning. The returned bool can be ignored because a failed lookup leaves the control
    // null.
    if (keyboard != nullptr)
        TryGetKeyControl(*keyboard, code, control);
    return control;
}

bool LegacyInput::GetKeyDown(KeyCode code) {
    return StateOf(KeyControl(code), &engine::ButtonControl::wasPressedThisFrame);
}

bool LegacyInput::GetKey(KeyCode code) {
    return StateOf(KeyControl(code), &engine::ButtonControl::isPressed);
}

const engine::ButtonControl* LegacyInput::PrimaryMouseButton() {
    const engine::Mouse* mouse = engine::Mouse::current();
    return mouse != nullptr ? &mouse->leftButton() : nullptr;
}

bool LegacyInput::GetMouseButtonDown() {
    return StateOf(PrimaryMouseButton(), &engine::ButtonControl::wasPressedThisFrame);
}

bool LegacyInput::GetMouseButton() {
    return StateOf(PrimaryMouseButton(), &engine::ButtonControl::isPressed);
}

bool LegacyInput::GetMouseButtonUp() {
    return StateOf(PrimaryMouseButton(), &engine::ButtonControl::wasReleasedThisFrame);
}

engine::Vector2 LegacyInput::GetMousePosition() {
    const engine::Mouse* mouse = engine::Mouse::current();
    return mouse != nullptr ? mouse->position().ReadValue() : engine::Vector2();
}

}  // namespace brenloch
