#pragma once

#include <array>
#include <vector>

#include "platform/input/devices/ButtonControl.h"
#include "platform/input/devices/InputDevice.h"
#include "platform/input/devices/Key.h"
#include "platform/input/events/InputEvent.h"

namespace engine {

// A keyboard: one button control per key, and anyKey, pressed while any key is. It also keeps what was
// typed this frame, in order: the key presses and the text input (for text fields).
class Keyboard : public InputDevice {
public:
    // The keyboard added most recently to the input system; null when there is none.
    static Keyboard* current();

    const ButtonControl& operator[](Key key) const;
    const ButtonControl& anyKey() const { return anyKey_; }

    std::string_view layout() const override { return "Keyboard"; }
    // A key's control name ("space", "a", "leftShift") or "anyKey".
    const InputControl* TryGetControl(std::string_view path) const override;
    void BeginUpdate() override;
    void Apply(const InputEvent& event) override;

    // The KeyDown (also a held key's repeats) and Text events of this frame's input update, in the order
    // they came; each KeyDown carries the modifiers held when it went down.
    const std::vector<InputEvent>& typedThisFrame() const { return typed_; }
    bool ctrlPressed() const;
    bool shiftPressed() const;
    KeyModifiers heldModifiers() const;

private:
    void SetKey(Key key, bool pressed);

    std::array<ButtonControl, KeyCount> keys_;
    ButtonControl anyKey_;
    int pressedCount_ = 0;
    std::vector<InputEvent> typed_;
};

}  // namespace engine
