#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace brenloch {

// Moves a creature with its rigid body: each Move sets the whole velocity toward a target at the
// mover's speed, and Rotate turns the moved transform toward a direction.
class RigidbodyMover : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(RigidbodyMover);

    // Closer than this to its target the mover stands still.
    static constexpr float kArrivalDistance = 0.1f;
    // Rotate covers this fraction of the remaining turn per second.
    static constexpr float kTurnRate = 10.0f;

    // Sets the velocity toward the target at full speed, on all three axes (zero near the target); the
    // vertical part is overwritten too, so gravity acts only between calls.
    void Move(const engine::Vector3& target);
    void Rotate(const engine::Vector3& direction);
    // Rotate toward the point as seen from the moved transform, level (the height difference left out).
    void TurnToward(const engine::Vector3& point);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    engine::Ref<engine::Transform> movedTransform;
    engine::Ref<engine::Rigidbody> rigidBody;

private:
    float speed_ = 0.0f;
};

}  // namespace brenloch
