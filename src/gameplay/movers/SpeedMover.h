#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Moves its object in a straight line to where the target stands when asked, at a steady speed (units
// per second). The target's position is taken once. Already there, the move takes no time, whatever
// the speed; elsewhere a speed of 0 (or less) is a move that never gets anywhere.
class SpeedMover : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SpeedMover);

    void MoveToTarget();
    // The seconds a move over `distance` takes at `speed`.
    static float DurationOf(float distance, float speed);

    engine::Ref<engine::Transform> target;
    float speed = 5.0f;
};

}  // namespace brenloch
