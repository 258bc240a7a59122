#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Turns its object every frame by the angular velocity (degrees per second about each local axis)
// times the frame time.
class Rotator : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(Rotator);

    void Update() override;

    engine::Vector3 angularVelocity;
};

}  // namespace brenloch
