#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// The shape of a light, with the engine's numeric values.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

inline constexpr EnumName<LightType> kLightTypeNames[] = {
    {LightType::Spot, "Spot"}, {LightType::Directional, "Directional"}, {LightType::Point, "Point"}};
constexpr std::span<const EnumName<LightType>> EnumNames(LightType) {
    return kLightTypeNames;
}

}  // namespace engine
