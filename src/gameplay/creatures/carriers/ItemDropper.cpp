/*
 * Runs a delivery trip that the player's injuries set off. The Damaged event restarts a timer, the
 * timer sets due_, and due_ lets the state be entered through CanEnter. Entering picks the drop
 * offset and makes the item; Update then moves the creature until it slows down, and Drop releases
 * the item and ends the state.
 */
#include "src/gameplay/creatures/carriers/ItemDropper.h"

#include <cmath>

#include "platform/core/math/Mathf.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void ItemDropper::Reflect(engine::TypeBuilder<ItemDropper>& type) {
    type.Inherits<SelectableState>()
        .Field("body", &ItemDropper::body)
        .Field("spawnPoint", &ItemDropper::spawnPoint)
        .Field("item", &ItemDropper::item)
        .Field("centre", &ItemDropper::centre)
        .Field("radius", &ItemDropper::radius)
        .Method("ReArm", &ItemDropper::ReArm)
        .Method("MarkDue", &ItemDropper::MarkDue)
        .Required({"body", "item", "centre"});
}
ENGINE_REFLECTION(ItemDropper);

void ItemDropper::Start() {
    SelectableState::Start();
    const engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (HasRequiredReference(player, *this, "player body") &&
        HasRequiredReference(player->health, *this, "player health")) {
        playerHealth_ = player->health;
        // The handler captures this object, so its id is kept for OnDestroy to take it off the
        // event again.
        damagedHandler_ = playerHealth_->Damaged.Add(*this, [this](float) { ReArm(); });
    }
    if (HasRequiredReference(body, *this, "body")) {
        mover_ = body->mover;
        rigidBody_ = body->body;
    }
}

void ItemDropper::OnDestroy() {
    if (playerHealth_ != nullptr)
        playerHealth_->Damaged.Remove(damagedHandler_);
}

void ItemDropper::ReArm() {
    // Dropping the pending call first leaves one countdown running; otherwise an earlier hurt
    // could still mark the item due too soon.
    CancelInvoke("MarkDue");
    // The integer Range leaves out its upper bound, hence the added 1: Range(10, 60) yields 10 to
    // 59.
    Invoke("MarkDue",
           static_cast<float>(engine::Random::Range(kShortestWaitSeconds, kLongestWaitSeconds + 1)));
}

void ItemDropper::MarkDue() {
    due_ = true;
}

void ItemDropper::OnEnter() {
    // Cleared on entry, so one countdown pays for one trip, while a hurt during the trip can
    // already arm the next.
    due_ = false;
    // An angle of 90 degrees with radius 3 gives an offset of about (0, 0, 3).
    const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    dropOffset_ = {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
    Produce();
}

void ItemDropper::Produce() {
    if (!HasRequiredReference(item, *this, "item") || !HasRequiredReference(spawnPoint, *this, "spawn point"))
        return;
    carriedItem_ = Instantiate(*item, spawnPoint->position(), spawnPoint->rotation(), spawnPoint.get());
    carriedItem_->transform().SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::Scale(carriedItem_->transform(), 1.0f, kGrowSeconds);
}

void ItemDropper::Update() {
    if (!isActive() || !HasRequiredReference(mover_, *this, "body mover") ||
        !HasRequiredReference(rigidBody_, *this, "body rigid body") ||
        !HasRequiredReference(centre, *this, "centre"))
        return;
    // Worked out anew each frame, so the trip follows a centre that moves.
    const engine::Vector3 target = centre->position() + dropOffset_;
    mover_->Move(target);
    // Arrival is read from the body's speed, not from its distance to the target.
    if (rigidBody_->linearVelocity().magnitude() <= kArrivedSpeed && carriedItem_ != nullptr) {
        Drop(target);
        return;
    }
    mover_->TurnToward(target);
}

void ItemDropper::Drop(const engine::Vector3& target) {
    // Detached with its world position kept, so the item stays put and no longer follows the
    // creature.
    carriedItem_->transform().SetParent(nullptr, true);
    // The item lands one unit ahead of the creature's facing and one below the target: target (5,
    // 2, 0) with forward (1, 0, 0) gives (6, 1, 0).
    engine::TransformTweens::Jump(carriedItem_->transform(),
                                  target + transform().forward() - engine::Vector3::up(), kDropJumpPower, 1,
                                  kDropJumpSeconds)
        .SetEase(engine::Ease::Linear);
    carriedItem_ = nullptr;
    Deactivate();
}

}  // namespace brenloch
