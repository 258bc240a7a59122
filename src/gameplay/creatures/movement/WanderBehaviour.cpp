/*
 * Update does the moving: it works out the target from the centre and the chosen offset, lets the
 * mover set the velocity, then either counts resting time or turns the creature. Tick only passes
 * the body's speed to the animator. ChooseTarget replaces the offset on start, on entry and after
 * each full rest.
 */
#include "src/gameplay/creatures/movement/WanderBehaviour.h"

#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"

namespace brenloch {

void WanderBehaviour::Reflect(engine::TypeBuilder<WanderBehaviour>& type) {
    type.Inherits<SelectableState>()
        .Field("body", &WanderBehaviour::body)
        .Field("centre", &WanderBehaviour::centre)
        .Field("speed", &WanderBehaviour::speed)
        .Field("radius", &WanderBehaviour::radius)
        .Field("snapDistance", &WanderBehaviour::snapDistance)
        .Field("waitTime", &WanderBehaviour::waitTime)
        .Required({"body", "centre"});
}
ENGINE_REFLECTION(WanderBehaviour);

void WanderBehaviour::Awake() {
    if (!HasRequiredReference(body, *this, "body"))
        return;
    // The parts are copied once, so a part changed on the body later is not picked up here.
    mover_ = body->mover;
    animator_ = body->animator;
    rigidBody_ = body->body;
}

void WanderBehaviour::Start() {
    SelectableState::Start();
    ChooseTarget();
    if (HasRequiredReference(centre, *this, "centre"))
        transform().SetPosition(Target());
}

void WanderBehaviour::OnEnter() {
    if (HasRequiredReference(mover_, *this, "body.mover"))
        mover_->SetSpeed(speed);
    ChooseTarget();
}

void WanderBehaviour::Update() {
    // Update tests isActive itself, so an inactive wander neither moves the creature nor counts
    // rest.
    if (!isActive() || !HasParts())
        return;
    const engine::Vector3 target = Target();
    if (engine::Vector3::Distance(transform().position(), target) >= snapDistance)
        transform().SetPosition(target);
    mover_->Move(target);
    // Move sets zero velocity close to the target, which lets the rest begin. The speed setting
    // has to lie above kRestSpeed, or travelling counts as resting too.
    if (rigidBody_->linearVelocity().magnitude() <= kRestSpeed) {
        restTimer_ += engine::Time::deltaTime();
        if (restTimer_ >= waitTime) {
            ChooseTarget();
            restTimer_ = 0.0f;
        }
        // A resting creature keeps its heading instead of turning toward a point it is practically
        // standing on.
        return;
    }
    mover_->TurnToward(target);
}

void WanderBehaviour::Tick() {
    if (HasRequiredReference(animator_, *this, "body.animator") &&
        HasRequiredReference(rigidBody_, *this, "body.body"))
        animator_->SetSpeed(rigidBody_->linearVelocity().magnitude());
}

void WanderBehaviour::ChooseTarget() {
    // Only the angle is random, so targets lie on the rim and not inside it: 90 degrees with
    // radius 3 gives about (0, 0, 3).
    const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    targetOffset_ = {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
}

// Worked out anew on each call, so the target moves along with the centre. Callers must have
// checked the centre first.
engine::Vector3 WanderBehaviour::Target() const {
    return centre->position() + targetOffset_;
}

bool WanderBehaviour::HasParts() {
    return HasRequiredReference(centre, *this, "centre") &&
           HasRequiredReference(mover_, *this, "body.mover") &&
           HasRequiredReference(rigidBody_, *this, "body.body");
}

}  // namespace brenloch
