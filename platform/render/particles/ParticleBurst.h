#pragma once

#include "platform/core/reflect/Reflected.h"

namespace engine {

// A number of particles emitted at once, `time` seconds into each cycle, and again every
// `repeatInterval` seconds until it has fired `cycleCount` times in the cycle.
struct ParticleBurst {
    ENGINE_REFLECTED(ParticleBurst);

    float time = 0.0f;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

}  // namespace engine
