/*
 * Maps parameter types to their names and back through one table, so that reading a file and
 * printing a type in a message cannot disagree; matching is exact and case-sensitive.
 */
#include "platform/animation/AnimatorControllerParameterType.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<AnimatorControllerParameterType, std::string_view>, 4> kNames{{
    {AnimatorControllerParameterType::Float, "Float"},
    {AnimatorControllerParameterType::Int, "Int"},
    {AnimatorControllerParameterType::Bool, "Bool"},
    {AnimatorControllerParameterType::Trigger, "Trigger"},
}};

}  // namespace

std::optional<AnimatorControllerParameterType> AnimatorControllerParameterTypeFromName(
    std::string_view name) {
    for (const auto& [type, typeName] : kNames) {
        if (typeName == name)
            return type;
    }
    return std::nullopt;
}

std::string_view AnimatorControllerParameterTypeName(AnimatorControllerParameterType type) {
    for (const auto& [candidate, typeName] : kNames) {
        if (candidate == type)
            return typeName;
    }
    // Reached only for a value outside the four in the table, such as one made by a cast.
    return "?";
}

}  // namespace engine
