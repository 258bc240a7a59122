#include "src/gameplay/creatures/parts/RigidbodyMover.h"

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {
namespace {

constexpr float kRigidbodyMoverLeastDirection = 1e-5f;

}  // namespace

void RigidbodyMover::Reflect(engine::TypeBuilder<RigidbodyMover>& type) {
    type.Field("movedTransform", &RigidbodyMover::movedTransform)
        .Field("rigidBody", &RigidbodyMover::rigidBody)
        .Field("speed", &RigidbodyMover::speed_);
}
ENGINE_REFLECTION(RigidbodyMover);

void RigidbodyMover::Move(const engine::Vector3& target) {
    if (!HasRequiredReference(movedTransform, *this, "movedTransform") ||
        !HasRequiredReference(rigidBody, *this, "rigidBody"))
        return;
    engine::Vector3 delta = target - movedTransform->position();
    if (delta.magnitude() <= kArrivalDistance)
        delta = engine::Vector3::zero();
    const engine::Vector3 direction =
        delta.magnitude() <= kRigidbodyMoverLeastDirection ? engine::Vector3::zero() : delta.normalized();
    rigidBody->SetLinearVelocity(direction * speed_);
}

void RigidbodyMover::Rotate(const engine::Vector3& direction) {
    if (!HasRequiredReference(movedTransform, *this, "movedTransform"))
        return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(direction, engine::Vector3::up());
    movedTransform->SetRotation(
        engine::Quaternion::Lerp(movedTransform->rotation(), facing, engine::Time::deltaTime() * kTurnRate));
}

void RigidbodyMover::TurnToward(const engine::Vector3& point) {
    if (!HasRequiredReference(movedTransform, *this, "movedTransform"))
        return;
    const engine::Vector3 offset = point - movedTransform->position();
    Rotate({offset.x, 0.0f, offset.z});
}

}  // namespace brenloch
