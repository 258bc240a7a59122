#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "src/player/states/PlayerBodyState.h"

namespace brenloch {

// Walking on a surface of its own: current while a sphere cast straight down from the player hits the
// probe layers, with its own speed and animation flag, and the relay's speed set from the stick.
class SphereProbeMoveState : public PlayerBodyState {
public:
    ENGINE_REFLECTED(SphereProbeMoveState);

    bool CanEnter() override;
    void Tick() override;
    // Whether the cast from the player's position plus the offset hits the probe layers.
    bool Probe() const;

    float moveSpeed = 0.0f;
    float turnTime = 0.0f;
    float probeDistance = 0.0f;
    // From the player's position, along the world axes.
    engine::Vector3 probeOffset;
    float probeRadius = 0.0f;
    engine::LayerMask probeLayers = 0;

protected:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace brenloch
