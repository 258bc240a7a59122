#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class MouseButton { Left, Right, Middle };

// "left", "right", "middle": the names replay files use.
std::string_view MouseButtonName(MouseButton button);
std::optional<MouseButton> MouseButtonFromName(std::string_view name);

}  // namespace engine
