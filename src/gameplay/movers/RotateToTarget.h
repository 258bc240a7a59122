#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Turns its object to the target's world rotation of the moment over the duration, when asked.
class RotateToTarget : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(RotateToTarget);

    void Rotate();

    engine::Ref<engine::Transform> target;
    float duration = 0.0f;
};

}  // namespace brenloch
