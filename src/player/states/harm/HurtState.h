#pragma once

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace brenloch {

class Health;

// A short hurt reaction: a damage report of the player's health opens a window of reactionWindow
// seconds in which the state may be current, and reports are then ignored for cooldown seconds more.
class HurtState : public PlayerBodyState {
public:
    ENGINE_REFLECTED(HurtState);

    void Start() override;
    void OnDestroy() override;
    bool CanEnter() override;
    void Tick() override;
    // Whether current or not: opens the window unless the last one's cooldown is still running.
    void OnDamaged(float amount);

    float windowEnd() const { return windowEnd_; }
    float nextAccepted() const { return nextAccepted_; }

    float reactionWindow = 0.2f;
    float cooldown = 0.8f;

protected:
    void OnEnter() override {}

private:
    engine::Ref<Health> health_;
    engine::MulticastEvent<float>::HandlerId damagedHandler_ = 0;
    float windowEnd_ = -1.0f;
    float nextAccepted_ = 0.0f;
};

}  // namespace brenloch
