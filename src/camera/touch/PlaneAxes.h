#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace brenloch {

// The plane the touch camera moves over: XY, a vertical plane it looks at along +z (positions x and
// y), or XZ, a ground it looks down on (positions x and z).
enum class PlaneAxes { XY = 0, XZ = 1 };

inline constexpr engine::EnumName<PlaneAxes> kPlaneAxesNames[] = {{PlaneAxes::XY, "XY"},
                                                                  {PlaneAxes::XZ, "XZ"}};
constexpr std::span<const engine::EnumName<PlaneAxes>> EnumNames(PlaneAxes) {
    return kPlaneAxesNames;
}

}  // namespace brenloch
