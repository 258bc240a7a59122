#pragma once

#include "platform/core/reflect/Reflected.h"

namespace engine {

// The main settings of a particle system: how long one cycle of emission lasts, whether it repeats,
// how long each particle lives, and whether the system plays whenever it becomes active.
struct ParticleMainModule {
    ENGINE_REFLECTED(ParticleMainModule);

    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    bool playOnAwake = true;
};

}  // namespace engine
