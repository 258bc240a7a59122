#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

// The point of the ball nearest to `position`: the position itself when it is inside.
inline Vector3 PointOnBall(const Vector3& center, float radius, const Vector3& position) {
    const Vector3 offset = position - center;
    const float distance = offset.magnitude();
    if (distance <= radius)
        return position;
    return center + offset * (radius / distance);
}

}  // namespace engine
