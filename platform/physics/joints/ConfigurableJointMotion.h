#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// Whether a joint holds an axis fixed, within its limit, or not at all.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

inline constexpr EnumName<ConfigurableJointMotion> kConfigurableJointMotionNames[] = {
    {ConfigurableJointMotion::Locked, "Locked"},
    {ConfigurableJointMotion::Limited, "Limited"},
    {ConfigurableJointMotion::Free, "Free"}};
constexpr std::span<const EnumName<ConfigurableJointMotion>> EnumNames(ConfigurableJointMotion) {
    return kConfigurableJointMotionNames;
}

}  // namespace engine
