#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// Whether a light casts shadows, with the engine's numeric values.
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

inline constexpr EnumName<LightShadows> kLightShadowsNames[] = {
    {LightShadows::None, "None"}, {LightShadows::Hard, "Hard"}, {LightShadows::Soft, "Soft"}};
constexpr std::span<const EnumName<LightShadows>> EnumNames(LightShadows) {
    return kLightShadowsNames;
}

}  // namespace engine
