#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace brenloch {

// Ordinary walking on the ground with the stick. While the stick rests the player plays random idle
// variants: one after idleDelay seconds of rest, held for kVariantSeconds, then idleDelay without one.
// The state never ends itself; another state replaces it.
class GroundMoveState : public PlayerBodyState {
public:
    static constexpr float kRestThreshold = 0.1f;
    // Variants are drawn from 0 to kVariantCount - 1; 0 is none.
    static constexpr int kVariantCount = 20;
    static constexpr float kVariantSeconds = 5.0f;

    ENGINE_REFLECTED(GroundMoveState);

    bool CanEnter() override;
    void Tick() override;
    // Clears a set variant, or draws a new one.
    void PickIdleVariant();

    int idleVariant() const { return idleVariant_; }

    float moveSpeed = 0.0f;
    float turnTime = 0.0f;
    float idleDelay = 0.0f;

protected:
    void OnEnter() override;

private:
    float idleTimer_ = 0.0f;
    int idleVariant_ = 0;
};

}  // namespace brenloch
