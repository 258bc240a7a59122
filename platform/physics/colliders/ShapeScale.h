#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Transform.h"

namespace engine {

// The size of a transform's scale along each of its axes (a mirrored axis is as long as an unmirrored one).
inline Vector3 AbsoluteScale(const Transform& transform) {
    const Vector3 scale = transform.lossyScale();
    return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

inline float LargestComponent(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}

// Shapes of no size stay this large, so the simulation never divides by zero.
inline constexpr float kSmallestShapeSize = 1e-4f;

}  // namespace engine
