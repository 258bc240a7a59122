#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The kinds of animator parameters. A trigger is a bool that stays set until a transition uses it.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// "Float", "Int", "Bool" or "Trigger"; none for any other text.
std::optional<AnimatorControllerParameterType> AnimatorControllerParameterTypeFromName(std::string_view name);
std::string_view AnimatorControllerParameterTypeName(AnimatorControllerParameterType type);

}  // namespace engine
