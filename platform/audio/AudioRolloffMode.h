#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// How a 3D source's volume falls off with distance, with the engine's numeric values.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

inline constexpr EnumName<AudioRolloffMode> kAudioRolloffModeNames[] = {
    {AudioRolloffMode::Logarithmic, "Logarithmic"},
    {AudioRolloffMode::Linear, "Linear"},
    {AudioRolloffMode::Custom, "Custom"}};
constexpr std::span<const EnumName<AudioRolloffMode>> EnumNames(AudioRolloffMode) {
    return kAudioRolloffModeNames;
}

}  // namespace engine
