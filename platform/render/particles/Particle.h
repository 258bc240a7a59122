#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// One live particle of a system, in world space.
struct Particle {
    Vector3 position;
    // World units per second.
    Vector3 velocity;
    // The side of its square in world units.
    float size = 1.0f;
    Color color = Color::white();
    // Seconds since it was emitted.
    float age = 0.0f;
};

}  // namespace engine
