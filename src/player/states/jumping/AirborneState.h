#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// Current whenever the player is off the ground: the stick steers through the motor, one air jump is
// allowed per stay in the air, and landing ends the state with the landing sound. The body's air jump
// flag is cleared on every frame on the ground, also while another state is current.
class AirborneState : public PlayerBodyState {
public:
    static constexpr float kEffectLifetime = 5.0f;

    ENGINE_REFLECTED(AirborneState);

    void Update() override;
    bool CanEnter() override;
    void Tick() override;
    void AirJump();

    float moveSpeed = 0.0f;
    float turnTime = 0.0f;
    float airJumpVelocity = 0.0f;
    engine::Ref<engine::GameObject> airJumpEffect;
    std::string landingSound = "Landing";
    std::string airJumpSound = "AirJump";

protected:
    void OnEnter() override {}
};

}  // namespace brenloch
