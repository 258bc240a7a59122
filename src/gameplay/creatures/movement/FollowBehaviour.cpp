/*
 * Keeps a creature on the heels of a marked object found by an overlap query. CanEnter and OnEnter
 * both run SearchTarget, which sets target_; Tick then checks that target each time, drops it when
 * it is too far off, and otherwise hands over to Follow. The mover, animator and rigid body are
 * taken from the creature's body once in Awake, and HasParts guards their use. Movement goes
 * through the mover except for the jump that closes a large gap.
 */
#include "src/gameplay/creatures/movement/FollowBehaviour.h"

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/camera/Camera.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/movement/FollowTarget.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"

namespace brenloch {

void FollowBehaviour::Reflect(engine::TypeBuilder<FollowBehaviour>& type) {
    type.Inherits<SelectableState>()
        .Field("body", &FollowBehaviour::body)
        .Field("detectionCentre", &FollowBehaviour::detectionCentre)
        .Field("radius", &FollowBehaviour::radius)
        .Required({"body", "detectionCentre"});
}
ENGINE_REFLECTION(FollowBehaviour);

void FollowBehaviour::Awake() {
    camera_ = engine::Camera::main();
    // Without a body the three parts stay null, and HasParts then keeps Tick from following.
    if (!HasRequiredReference(body, *this, "body"))
        return;
    mover_ = body->mover;
    animator_ = body->animator;
    rigidBody_ = body->body;
}

bool FollowBehaviour::CanEnter() {
    // The question has a side effect: it replaces the current target, or clears it when none is
    // found.
    SearchTarget();
    return target_ != nullptr;
}

void FollowBehaviour::OnEnter() {
    SearchTarget();
}

void FollowBehaviour::OnExit() {
    SelectableState::OnExit();
    // Clears the arrived flag, which would otherwise stay set if the state ended while the
    // creature stood at its target.
    if (HasRequiredReference(animator_, *this, "body.animator"))
        animator_->SetArrived(false);
}

void FollowBehaviour::Tick() {
    if (target_ == nullptr) {
        Deactivate();
        return;
    }
    // This check dereferences the target, so it has to come after the null test above.
    if (!TargetIsWithinRadius()) {
        target_ = nullptr;
        Deactivate();
        return;
    }
    if (HasParts())
        Follow();
}

void FollowBehaviour::SearchTarget() {
    target_ = nullptr;
    if (!HasRequiredReference(detectionCentre, *this, "detectionCentre"))
        return;
    for (const engine::Ref<engine::Collider>& collider :
         engine::Physics::OverlapSphere(detectionCentre->position(), radius, engine::Physics::kAllLayers)) {
        // Only a marker on the collider's own object counts. A collider without one leaves the
        // target null, so a loop that runs out ends with no target.
        target_ = collider->gameObject().GetComponent<FollowTarget>();
        if (target_ != nullptr)
            return;
    }
}

bool FollowBehaviour::TargetIsWithinRadius() const {
    return detectionCentre != nullptr &&
           engine::Vector3::Distance(detectionCentre->position(), target_->transform().position()) <= radius;
}

void FollowBehaviour::Follow() {
    const engine::Vector3 goal = target_->transform().position();
    // The distance is taken from the creature itself, not from the detection centre. At 24 units
    // it jumps; at 23 it travels by the mover alone.
    if (engine::Vector3::Distance(goal, transform().position()) >= kCatchUpDistance)
        transform().SetPosition(goal);
    mover_->Move(goal);
    const float speed = rigidBody_->linearVelocity().magnitude();
    animator_->SetSpeed(speed);
    // Arrival is judged by speed, not by distance: at 0.2 the creature counts as arrived and turns
    // to the camera, at 0.3 it faces its goal.
    if (speed <= kArrivedSpeed) {
        animator_->SetArrived(true);
        if (camera_ != nullptr)
            mover_->TurnToward(camera_->transform().position());
        return;
    }
    mover_->TurnToward(goal);
    animator_->SetArrived(false);
}

bool FollowBehaviour::HasParts() {
    return HasRequiredReference(mover_, *this, "body.mover") &&
           HasRequiredReference(animator_, *this, "body.animator") &&
           HasRequiredReference(rigidBody_, *this, "body.body");
}

}  // namespace brenloch
