/*
 * Splits and joins control paths, and looks the device up again on each read, so a path holds no
 * pointer to it.
 */
#include "platform/input/devices/ControlPath.h"

#include "platform/input/InputSystem.h"

namespace engine {

std::optional<ControlPath> ControlPath::Parse(std::string_view text) {
    const auto close = text.find(">/");
    // In "<Mouse>/press" close is 6: the layout is the 5 characters from 1, the control starts at
    // 8. An empty layout or control is refused.
    if (text.size() < 4 || text.front() != '<' || close == std::string_view::npos || close < 2 ||
        close + 2 == text.size()) {
        return std::nullopt;
    }
    return ControlPath{std::string(text.substr(1, close - 1)), std::string(text.substr(close + 2))};
}

std::string ControlPath::ToString() const {
    return "<" + layout + ">/" + control;
}

const InputControl* ControlPath::Resolve() const {
    const InputDevice* device = InputSystem::FindDevice(layout);
    return device ? device->TryGetControl(control) : nullptr;
}

ControlValue ControlPath::Read() const {
    const InputControl* resolved = Resolve();
    return resolved ? resolved->ReadControlValue() : ControlValue{};
}

}  // namespace engine
