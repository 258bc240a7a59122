/*
 * Turns the text of a condition's mode into its enum value by a linear search of a fixed table;
 * the comparison is exact and case-sensitive, so "if" or "Equal" gives no value and the caller
 * decides what to report.
 */
#include "platform/animation/AnimatorConditionMode.h"

#include <array>
#include <utility>

namespace engine {

std::optional<AnimatorConditionMode> AnimatorConditionModeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, AnimatorConditionMode>, 6> kNames{{
        {"If", AnimatorConditionMode::If},
        {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater},
        {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},
        {"NotEqual", AnimatorConditionMode::NotEqual},
    }};
    for (const auto& [modeName, mode] : kNames) {
        if (modeName == name)
            return mode;
    }
    return std::nullopt;
}

}  // namespace engine
