#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How a transition condition tests its parameter: If and IfNot for bools and triggers, Greater and
// Less for floats and ints, Equals and NotEqual for ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

std::optional<AnimatorConditionMode> AnimatorConditionModeFromName(std::string_view name);

}  // namespace engine
