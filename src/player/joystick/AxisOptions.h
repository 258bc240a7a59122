#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace brenloch {

// The axes a joystick reports; the other axis of a one-axis joystick reads 0.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

inline constexpr engine::EnumName<AxisOptions> kAxisOptionsNames[] = {{AxisOptions::Both, "Both"},
                                                                      {AxisOptions::Horizontal, "Horizontal"},
                                                                      {AxisOptions::Vertical, "Vertical"}};
constexpr std::span<const engine::EnumName<AxisOptions>> EnumNames(AxisOptions) {
    return kAxisOptionsNames;
}

}  // namespace brenloch
