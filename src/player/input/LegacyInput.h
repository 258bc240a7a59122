#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/input/devices/ButtonControl.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/legacy/KeyCode.h"

namespace brenloch {

// Answers the older key-code and mouse-button questions of some scripts from the input system's current
// keyboard and mouse, so the game needs no other input backend. Without a keyboard (mouse) every key
// (mouse) query answers false and the position (0, 0).
class LegacyInput {
public:
    LegacyInput() = delete;

    // The key went down in this input update.
    static bool GetKeyDown(engine::KeyCode code);
    // The key is held.
    static bool GetKey(engine::KeyCode code);
    // The keyboard's control for the code; false (with a warning naming the code) for a code it does not
    // support: only Backspace, Escape, Space, K, UpArrow and DownArrow are.
    static bool TryGetKeyControl(const engine::Keyboard& keyboard, engine::KeyCode code,
                                 const engine::ButtonControl*& control);

    // The primary (left) mouse button.
    static bool GetMouseButtonDown();
    static bool GetMouseButton();
    static bool GetMouseButtonUp();
    // The pointer position in screen pixels.
    static engine::Vector2 GetMousePosition();

private:
    static const engine::ButtonControl* KeyControl(engine::KeyCode code);
    static const engine::ButtonControl* PrimaryMouseButton();
};

}  // namespace brenloch
