#pragma once

#include "platform/core/math/AnimationCurve.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// Scales each particle's start size by `size` evaluated at its age over its lifetime (0 at birth, 1 at
// death) while enabled. A curve without keys leaves the size as it started.
struct ParticleSizeOverLifetimeModule {
    ENGINE_REFLECTED(ParticleSizeOverLifetimeModule);

    float Factor(float lifeFraction) const;

    bool enabled = false;
    AnimationCurve size = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace engine
