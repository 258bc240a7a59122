/*
 * Turns damage reports of the player's health into a timed window for the state. The handler only
 * moves two time marks and fires the hurt trigger; CanEnter and Tick compare the clock with the
 * window's end. Start subscribes the handler and OnDestroy removes it.
 */
#include "src/player/states/harm/HurtState.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/level/health/Health.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void HurtState::Start() {
    PlayerBodyState::Start();
    if (playerBody == nullptr)
        return;
    health_ = playerBody->health;
    if (health_ != nullptr)
        damagedHandler_ = health_->Damaged.Add(*this, &HurtState::OnDamaged);
}

void HurtState::OnDestroy() {
    PlayerBodyState::OnDestroy();
    if (health_ != nullptr)
        health_->Damaged.Remove(damagedHandler_);
}

void HurtState::OnDamaged(float) {
    const float now = engine::Time::time();
    if (now < nextAccepted_)
        return;
    windowEnd_ = now + reactionWindow;
    // With the defaults, a report at 10.0 s opens the window until 10.2; later ones are dropped
    // until 11.0 and do not extend it.
    nextAccepted_ = windowEnd_ + cooldown;
    relay_->TriggerHurt();
}

bool HurtState::CanEnter() {
    return engine::Time::time() < windowEnd_ && unlocked();
}

void HurtState::Tick() {
    if (engine::Time::time() >= windowEnd_)
        Deactivate();
}

void HurtState::Reflect(engine::TypeBuilder<HurtState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("reactionWindow", &HurtState::reactionWindow)
        .Field("cooldown", &HurtState::cooldown);
}
ENGINE_REFLECTION(HurtState);

}  // namespace brenloch
