/*
 * Handles the player's fall into water, driven by the body's water entered flag, which both
 * CanEnter and Tick read. Entering freezes the body, places it against the surface height held by
 * the trigger relay and then deals the damage. Leaving only schedules the end of the splash.
 */
#include "src/player/states/harm/WaterFallState.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "src/level/health/Health.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/body/PlayerTriggerRelay.h"

namespace brenloch {

void WaterFallState::Start() {
    PlayerBodyState::Start();
    if (playerBody != nullptr)
        triggerRelay_ = playerBody->triggerRelay;
}

bool WaterFallState::CanEnter() {
    return playerBody->waterEntered() && unlocked();
}

void WaterFallState::OnEnter() {
    if (splash != nullptr)
        splash->Play();
    body_->SetIsKinematic(true);
    if (triggerRelay_ != nullptr) {
        const engine::Vector3 at = transform().position();
        // Only the height changes: a surface at 3.0 puts the player at 2.5, with x and z kept.
        transform().SetPosition({at.x, triggerRelay_->waterHeight() - kSurfaceSink, at.z});
    }
    TakeWaterDamage();
}

void WaterFallState::TakeWaterDamage() {
    const engine::Ref<Health>& health = playerBody->health;
    const engine::Ref<engine::Transform> source(&transform());
    if (playerBody->waterGuard != nullptr && playerBody->waterGuard->activeInHierarchy()) {
        health->TakeDamage(kGuardedDamage, source);
        // The damage must come first, since the choice of trigger depends on whether that one
        // point killed the player.
        if (playerBody->IsDead())
            relay_->TriggerWaterB();
        else
            relay_->TriggerWaterA();
        return;
    }
    relay_->TriggerWaterB();
    health->TakeDamage(health->maximum, source);
}

void WaterFallState::Tick() {
    if (!playerBody->waterEntered())
        Deactivate();
}

void WaterFallState::OnExit() {
    // The callback holds its own copy of the reference and tests it when it runs, as the particle
    // system may be gone five seconds later.
    engine::Tweens::DelayedCall(kSplashStopDelay, {*this, [splashing = splash] {
                                                       if (splashing != nullptr)
                                                           splashing->Stop();
                                                   }});
}

void WaterFallState::Reflect(engine::TypeBuilder<WaterFallState>& type) {
    type.Inherits<PlayerBodyState>().Field("splash", &WaterFallState::splash);
}
ENGINE_REFLECTION(WaterFallState);

}  // namespace brenloch
