#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Slides its object to where the target stands when asked, with an ease (the kit's ease number, 30 =
// out-bounce). A new move stops the last one where it is (not at its end) and starts from there.
class TweenMover : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TweenMover);

    void MoveToTarget();

    engine::Ref<engine::Transform> target;
    float duration = 1.5f;
    int ease = 30;
};

}  // namespace brenloch
