#pragma once

#include <string_view>
#include <utility>

#include "platform/input/devices/InputControl.h"
#include "platform/input/events/InputEvent.h"

namespace engine {

// An input device the input system updates: keyboard, mouse or touchscreen.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    // The device's layout name as control paths give it: "Keyboard", "Mouse", "Touchscreen".
    virtual std::string_view layout() const = 0;
    // The control at a path relative to the device ("space", "position/x", "primaryTouch/press"); null for
    // a path the device has no control at.
    virtual const InputControl* TryGetControl(std::string_view path) const = 0;

    // Start of each input update: keep the previous state for the frame flags, reset per-frame values.
    virtual void BeginUpdate() = 0;
    // Apply an event meant for this kind of device; other events are ignored.
    virtual void Apply(const InputEvent& event) = 0;

    // "primaryTouch/position" -> ("primaryTouch", "position"); "space" -> ("space", "").
    static std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path);
};

}  // namespace engine
