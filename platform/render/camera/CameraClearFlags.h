#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// What a camera fills its view with before drawing, with the engine's numbers.
enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

inline constexpr EnumName<CameraClearFlags> kCameraClearFlagsNames[] = {
    {CameraClearFlags::Skybox, "Skybox"},
    {CameraClearFlags::SolidColor, "SolidColor"},
    {CameraClearFlags::Depth, "Depth"},
    {CameraClearFlags::Nothing, "Nothing"}};
constexpr std::span<const EnumName<CameraClearFlags>> EnumNames(CameraClearFlags) {
    return kCameraClearFlagsNames;
}

}  // namespace engine
