/*
 * Steers a rigid body by overwriting its velocity and turns a transform through Facing. Moving and
 * turning are independent, so a caller that wants both calls both. The velocity stays on the body
 * after Move returns, so Move has to be called repeatedly for the creature to correct its course
 * and stop at the target.
 */
#include "src/gameplay/creatures/parts/RigidbodyMover.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/Facing.h"

namespace brenloch {
namespace {

// At or below this length a difference counts as having no direction.
constexpr float kRigidbodyMoverLeastDirection = 1e-5f;

}  // namespace

void RigidbodyMover::Reflect(engine::TypeBuilder<RigidbodyMover>& type) {
    type.Field("movedTransform", &RigidbodyMover::movedTransform)
        .Field("rigidBody", &RigidbodyMover::rigidBody)
        .Field("speed", &RigidbodyMover::speed_)
        .Required({"movedTransform", "rigidBody"});
}
ENGINE_REFLECTION(RigidbodyMover);

void RigidbodyMover::Move(const engine::Vector3& target) {
    if (!HasRequiredReference(movedTransform, *this, "movedTransform") ||
        !HasRequiredReference(rigidBody, *this, "rigidBody"))
        return;
    engine::Vector3 delta = target - movedTransform->position();
    // Zeroing the difference here makes the velocity below zero as well, so the creature does not
    // jitter around its target.
    if (delta.magnitude() <= kArrivalDistance)
        delta = engine::Vector3::zero();
    const engine::Vector3 direction =
        delta.magnitude() <= kRigidbodyMoverLeastDirection ? engine::Vector3::zero() : delta.normalized();
    // The direction has length one or zero, so distance does not affect the pace: a target 3 away
    // along x at speed 2 gives (2, 0, 0).
    rigidBody->SetLinearVelocity(direction * speed_);
}

void RigidbodyMover::Rotate(const engine::Vector3& direction) {
    if (!HasRequiredReference(movedTransform, *this, "movedTransform"))
        return;
    // A frame of 0.02 seconds covers 0.02 * 10 = 0.2 of the remaining turn. Full lets the
    // transform tilt up or down, unlike TurnToward.
    Facing::TurnAlong(*movedTransform, direction, engine::Time::deltaTime() * kTurnRate, Facing::Plane::Full);
}

void RigidbodyMover::TurnToward(const engine::Vector3& point) {
    if (!HasRequiredReference(movedTransform, *this, "movedTransform"))
        return;
    Facing::TurnToward(*movedTransform, point, engine::Time::deltaTime() * kTurnRate);
}

}  // namespace brenloch
