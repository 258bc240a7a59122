#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Turns its UI element continuously: `speed` times `axis` degrees per second, in local space.
class UiSpinner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(UiSpinner);

    void Update() override;

    engine::Vector3 axis;
    float speed = 0.0f;
};

}  // namespace brenloch
