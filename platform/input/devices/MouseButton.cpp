/*
 * Converts mouse buttons to replay-file names and back. Both directions use one table, listed in
 * enumerator order: Left, Right, Middle.
 */
#include "platform/input/devices/MouseButton.h"

#include "platform/input/EnumNames.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> buttonNames = {"left", "right", "middle"};

}  // namespace

std::string_view MouseButtonName(MouseButton button) {
    return detail::NameOf(buttonNames, button);
}

std::optional<MouseButton> MouseButtonFromName(std::string_view name) {
    return detail::FromName<MouseButton>(buttonNames, name);
}

}  // namespace engine
