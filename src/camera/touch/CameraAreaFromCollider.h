#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// Sets the touch camera's area on its object to a collider's world bounds when it starts.
class CameraAreaFromCollider : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CameraAreaFromCollider);

    engine::Ref<engine::Collider> areaCollider;

protected:
    void Start() override;
};

}  // namespace brenloch
