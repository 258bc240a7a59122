#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// The free flight of a loose piece (a shard, a bit of debris) moved by hand rather than by the
// physics world: its velocity, pulled down by a gravity of its own, and its spin.
struct PieceFlight {
    // Earth's pull, as the physics world has it by default.
    static inline const Vector3 kGravity{0.0f, -9.81f, 0.0f};

    Vector3 velocity;
    // Degrees per second about each axis.
    Vector3 angularVelocity;

    // Lets gravity, scaled by `gravityScale`, act for `deltaTime`; the position the piece reaches
    // from `position` meanwhile.
    Vector3 Advance(const Vector3& position, float deltaTime, float gravityScale = 1.0f) {
        velocity += kGravity * (deltaTime * gravityScale);
        return position + velocity * deltaTime;
    }
    // `rotation` turned by the spin of `deltaTime`.
    Quaternion Spun(const Quaternion& rotation, float deltaTime) const {
        return rotation * Quaternion::Euler(angularVelocity * deltaTime);
    }
};

}  // namespace engine
