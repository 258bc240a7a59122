#pragma once

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// The orbit component of a virtual camera: where on its orbit around the target the camera sits, as a
// horizontal axis value (degrees around the target, -180..180) and a vertical one.
class OrbitAxes final : public Behaviour {
public:
    ENGINE_REFLECTED(OrbitAxes);

    float horizontalAxis = 0.0f;
    float verticalAxis = 0.0f;
};

}  // namespace engine
