#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// One live particle of a system, in world space.
struct Particle {
    Vector3 position;
    // World units per second.
    Vector3 velocity;
    // The side of its square in world units, as drawn now.
    float size = 1.0f;
    // Its colour as drawn now.
    Color color = Color::white();
    // Seconds since it was emitted.
    float age = 0.0f;
    // Seconds it lives in all.
    float lifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
};

}  // namespace engine
