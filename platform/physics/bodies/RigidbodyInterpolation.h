#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// How a body's drawn pose is smoothed between fixed steps. Headless, the mode is only kept.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

inline constexpr EnumName<RigidbodyInterpolation> kRigidbodyInterpolationNames[] = {
    {RigidbodyInterpolation::None, "None"},
    {RigidbodyInterpolation::Interpolate, "Interpolate"},
    {RigidbodyInterpolation::Extrapolate, "Extrapolate"}};
constexpr std::span<const EnumName<RigidbodyInterpolation>> EnumNames(RigidbodyInterpolation) {
    return kRigidbodyInterpolationNames;
}

}  // namespace engine
