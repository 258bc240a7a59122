#pragma once

#include "platform/core/reflect/Reflected.h"

namespace engine {

// Which of the three axes a spline follower writes (of the position or of the Euler angles).
struct SplineAxes {
    ENGINE_REFLECTED(SplineAxes);

    bool x = true;
    bool y = true;
    bool z = true;

    bool any() const { return x || y || z; }
    bool all() const { return x && y && z; }
};

}  // namespace engine
