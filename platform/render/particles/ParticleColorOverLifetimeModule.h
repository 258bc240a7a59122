#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Gradient.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// Tints each particle's start colour by `color` evaluated at its age over its lifetime (0 at birth, 1
// at death) while enabled.
struct ParticleColorOverLifetimeModule {
    ENGINE_REFLECTED(ParticleColorOverLifetimeModule);

    Color Tint(float lifeFraction) const;

    bool enabled = false;
    Gradient color;
};

}  // namespace engine
