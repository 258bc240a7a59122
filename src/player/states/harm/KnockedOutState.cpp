/*
 * Follows the dead flag of the player body's health, which lets the state in while set and ends it
 * from Tick once cleared.
 */
#include "src/player/states/harm/KnockedOutState.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/level/health/Health.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void KnockedOutState::Start() {
    PlayerBodyState::Start();
    if (playerBody != nullptr)
        health_ = playerBody->health;
}

bool KnockedOutState::CanEnter() {
    // Without a player body health_ stays null and the state cannot be entered.
    return health_ != nullptr && health_->isDead() && unlocked();
}

void KnockedOutState::OnEnter() {
    relay_->TriggerWaterA();
}

void KnockedOutState::Tick() {
    if (health_ == nullptr || !health_->isDead())
        Deactivate();
}

void KnockedOutState::Reflect(engine::TypeBuilder<KnockedOutState>& type) {
    type.Inherits<PlayerBodyState>();
}
ENGINE_REFLECTION(KnockedOutState);

}  // namespace brenloch
