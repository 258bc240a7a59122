#pragma once

#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "platform/render/particles/ParticleBurst.h"

namespace engine {

// How many particles a playing system emits: a steady number per second of its clock and bursts at
// set times of each cycle. A disabled module emits none of them (Emit still adds particles).
struct ParticleEmissionModule {
    ENGINE_REFLECTED(ParticleEmissionModule);

    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
};

}  // namespace engine
