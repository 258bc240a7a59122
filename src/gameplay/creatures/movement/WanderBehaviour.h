#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace brenloch {

class CreatureAnimator;
class CreatureBody;
class RigidbodyMover;

// Roams a creature with its rigid body between random targets on a circle around a centre, resting the
// wait time at each. A creature the snap distance or farther from its target (its centre moved away)
// is put onto it. The wander never ends itself.
class WanderBehaviour : public SelectableState {
public:
    ENGINE_REFLECTED(WanderBehaviour);

    // At this rigid-body speed or below the creature counts as resting.
    static constexpr float kRestSpeed = 0.2f;

    void Awake() override;
    // Chooses a first target and puts the creature on it.
    void Start() override;
    void Update() override;
    bool CanEnter() override { return true; }
    void Tick() override;

    // Where the current target lies from the centre, on the circle.
    const engine::Vector3& targetOffset() const { return targetOffset_; }

    engine::Ref<CreatureBody> body;
    engine::Ref<engine::Transform> centre;
    float speed = 0.0f;
    float radius = 0.0f;
    float snapDistance = 0.0f;
    float waitTime = 0.0f;

protected:
    void OnEnter() override;

private:
    void ChooseTarget();
    engine::Vector3 Target() const;
    bool HasParts();

    engine::Ref<RigidbodyMover> mover_;
    engine::Ref<CreatureAnimator> animator_;
    engine::Ref<engine::Rigidbody> rigidBody_;
    float restTimer_ = 0.0f;
    engine::Vector3 targetOffset_;
};

}  // namespace brenloch
