/*
 * Gives the steps of a creature's scripted chain their shared parts: the entry test, the handover
 * to the next step, a tweened move and a turn toward the player. The unlocked flag carries control
 * along the chain, since CanEnter reads it and HandOver passes it on.
 */
#include "src/gameplay/creatures/sequences/ChainedSequence.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/Facing.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void ChainedSequence::Reflect(engine::TypeBuilder<ChainedSequence>& type) {
    type.Inherits<SelectableState>()
        .Field("health", &ChainedSequence::health)
        .Field("nextState", &ChainedSequence::nextState)
        .Required({"health"});
}
ENGINE_REFLECTION(ChainedSequence);

void ChainedSequence::Start() {
    SelectableState::Start();
    player_ = PlayerBody::Instance();
}

bool ChainedSequence::CanEnter() {
    // The lock is tested first, so a locked step does not report a missing health, and the
    // reference is checked before isDead uses it.
    return unlocked() && HasRequiredReference(health, *this, "health") && !health->isDead();
}

void ChainedSequence::HandOver() {
    // Returning before the lock changes leaves a last step unlocked and active.
    if (nextState == nullptr)
        return;
    // Locking comes before deactivating, so CanEnter already refuses this step once it ends; the
    // next step is unlocked last, when this one is done.
    SetUnlocked(false);
    Deactivate();
    nextState->SetUnlocked(true);
}

engine::Tween ChainedSequence::MoveToDestination(const engine::Ref<engine::Transform>& destination,
                                                 float seconds) {
    // Without a destination the caller gets a default-constructed tween, and the creature stays
    // where it is.
    if (!HasRequiredReference(destination, *this, "destination"))
        return {};
    return engine::TransformTweens::Move(transform(), destination->position(), seconds);
}

void ChainedSequence::TurnTowardPlayer(float fraction, bool level) {
    if (!HasRequiredReference(player_, *this, "player"))
        return;
    Facing::TurnToward(transform(), player_->transform().position(), fraction,
                       level ? Facing::Plane::Level : Facing::Plane::Full);
}

}  // namespace brenloch
