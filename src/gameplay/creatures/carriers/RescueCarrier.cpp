/*
 * Carries the player out of the water in a chain of timed steps. Update watches the player and
 * raises needed_, which lets the state be entered; OnEnter then starts the chain, in which each
 * tween's completion calls the next: FlyToPickup, Lift, BringHome, Release. The steps share the
 * player's parent, physics and movement settings, so what an early step switches off a later one
 * has to restore. Release also resets the watch, and only then can another rescue be called for.
 */
#include "src/gameplay/creatures/carriers/RescueCarrier.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/level/health/Health.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

namespace {

// Without a window manager the rescue goes on, just without the curtain.
void RescueCarrierShowTransition(bool shown) {
    const engine::Ref<WindowManager> windows = WindowManager::Instance();
    if (windows == nullptr)
        return;
    if (shown)
        windows->Open(WindowManager::kCurtainWindowName);
    else
        windows->Close(WindowManager::kCurtainWindowName);
}

}  // namespace

void RescueCarrier::Reflect(engine::TypeBuilder<RescueCarrier>& type) {
    type.Inherits<SelectableState>()
        .Field("body", &RescueCarrier::body)
        .Field("player", &RescueCarrier::player)
        .Field("pickupPoint", &RescueCarrier::pickupPoint)
        .Required({"body", "player"});
}
ENGINE_REFLECTION(RescueCarrier);

void RescueCarrier::Start() {
    SelectableState::Start();
    if (!HasRequiredReference(body, *this, "body"))
        return;
    mover_ = body->mover;
    animator_ = body->animator;
}

void RescueCarrier::Update() {
    Watch();
}

void RescueCarrier::Watch() {
    // Once needed_ is set the watch pauses until Release clears it, so a rescue under way cannot
    // be requested again.
    if (!HasRequiredReference(player, *this, "player") || !player->waterEntered() || needed_)
        return;
    watchTimer_ += engine::Time::deltaTime();
    // A dead player in the water keeps the timer running but does not call the carrier.
    if (watchTimer_ >= kWatchSeconds && HasRequiredReference(player->health, *this, "player health") &&
        !player->health->isDead())
        needed_ = true;
}

void RescueCarrier::OnEnter() {
    if (!HasCarryParts())
        return;
    animator_->SetSpeed(0.0f);
    player->movementBehaviour->SetEnabled(false);
    // The link ties the delayed call to this game object, since the callback uses this object's
    // members.
    engine::Tweens::DelayedCall(kHoldDelaySeconds, {*this, [this] { FlyToPickup(); }}).SetLink(gameObject());
}

// Tested once before the chain starts, because the later steps use these parts without checks. The
// player itself is already known to be set here: Watch raises needed_ only after checking it and
// its health.
bool RescueCarrier::HasCarryParts() const {
    return HasRequiredReference(animator_, *this, "body animator") &&
           HasRequiredReference(pickupPoint, *this, "pickup point") &&
           HasRequiredReference(player->movementBehaviour, *this, "player movement") &&
           HasRequiredReference(player->rigidbody, *this, "player rigid body") &&
           HasRequiredReference(player->animatorRelay, *this, "player animator relay");
}

void RescueCarrier::FlyToPickup() {
    // Physics must not pull at the player while the carrier moves them; Release turns it back on.
    player->rigidbody->SetIsKinematic(true);
    // The pickup position is read now, before the delay, so a point that moves later is not
    // followed. The carrier arrives 1.5 seconds after this call.
    engine::TransformTweens::Move(transform(), pickupPoint->position(), kPickupSeconds)
        .SetDelay(kPickupDelaySeconds)
        .OnComplete({*this, [this] { Lift(); }});
}

void RescueCarrier::Lift() {
    player->animatorRelay->SetCarried(true);
    // Has to be saved before the next line replaces it, so that Release can put the player back
    // where they were in the hierarchy.
    savedParent_ = player->transform().parent();
    player->transform().SetParent(&transform(), true);
    RescueCarrierShowTransition(true);
    engine::TransformTweens::Move(
        transform(), transform().position() + engine::Vector3(0.0f, kLiftHeight, 0.0f), kLiftSeconds)
        .OnComplete({*this, [this] { BringHome(); }});
}

void RescueCarrier::BringHome() {
    RescueCarrierShowTransition(false);
    const engine::Vector3 spawn = player->GetSpawnPosition();
    // The player is a child of the carrier by now and jumps along with it. For a spawn height of 2
    // the carrier appears at 12 and descends to 5.
    transform().SetPosition(spawn + engine::Vector3(0.0f, kDropHeight, 0.0f));
    player->movementBehaviour->SetEnabled(true);
    engine::TransformTweens::Move(transform(), spawn + engine::Vector3(0.0f, kReleaseHeight, 0.0f),
                                  kDescentSeconds)
        .OnComplete({*this, [this] { Release(); }});
}

void RescueCarrier::Release() {
    player->transform().SetParent(savedParent_.get(), true);
    player->rigidbody->SetIsKinematic(false);
    player->animatorRelay->SetCarried(false);
    player->SetWaterEntered(false);
    // The request has to be cleared before Deactivate, or CanEnter would let the rescue begin
    // again at once.
    needed_ = false;
    watchTimer_ = 0.0f;
    // Watch calls the carrier only for a living player, so a dead one here died after the request
    // was made.
    if (player->health->isDead())
        player->health->Heal(player->health->maximum);
    Deactivate();
}

}  // namespace brenloch
