#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// The main settings of a particle system: how long one cycle of emission lasts, whether it repeats,
// how long each particle lives, how fast, how large and in what colour it starts, and whether the system
// plays whenever it becomes active.
struct ParticleMainModule {
    ENGINE_REFLECTED(ParticleMainModule);

    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    bool playOnAwake = true;
};

}  // namespace engine
