#pragma once

#include "platform/core/reflect/Reflected.h"

namespace engine {

// The lens of a virtual camera.
struct LensSettings {
    ENGINE_REFLECTED(LensSettings);

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
};

}  // namespace engine
