#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace brenloch {

// The free flight of a loose piece (a shard, a bit of debris) moved by hand rather than by the
// physics world: its velocity, pulled down by a gravity of its own, and its spin.
struct PieceFlight {
    // Earth's pull, as the physics world has it by default.
    static inline const engine::Vector3 kGravity{0.0f, -9.81f, 0.0f};

    engine::Vector3 velocity;
    // Degrees per second about each axis.
    engine::Vector3 angularVelocity;

    // Lets gravity, scaled by `gravityScale`, act for `deltaTime`; the position the piece reaches
    // from `position` meanwhile.
    engine::Vector3 Advance(const engine::Vector3& position, float deltaTime, float gravityScale = 1.0f) {
        velocity += kGravity * (deltaTime * gravityScale);
        return position + velocity * deltaTime;
    }
    // `rotation` turned by the spin of `deltaTime`.
    engine::Quaternion Spun(const engine::Quaternion& rotation, float deltaTime) const {
        return rotation * engine::Quaternion::Euler(angularVelocity * deltaTime);
    }
};

}  // namespace brenloch
