#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class ParticleSystem;
}

namespace brenloch {

class PlayerTriggerRelay;

// The player fell into water: a splash, the body frozen just below the surface, and damage that kills
// unless the player body's water guard is active (then one point). Current until the water entered flag
// is cleared; the body stays kinematic, since whatever carries the player out frees it.
class WaterFallState : public PlayerBodyState {
public:
    static constexpr float kSurfaceSink = 0.5f;
    static constexpr int kGuardedDamage = 1;
    static constexpr float kSplashStopDelay = 5.0f;

    ENGINE_REFLECTED(WaterFallState);

    void Start() override;
    bool CanEnter() override;
    void Tick() override;

    engine::Ref<engine::ParticleSystem> splash;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void TakeWaterDamage();

    engine::Ref<PlayerTriggerRelay> triggerRelay_;
};

}  // namespace brenloch
