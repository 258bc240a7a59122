/*
 * Steers the player in the air and grants the air jump. Whether that jump is spent is kept on the
 * player body, not here: Tick reads it, AirJump sets it and Update clears it on the ground. Tick
 * runs in a fixed order of steering, air jump and landing check.
 */
#include "src/player/states/jumping/AirborneState.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

void AirborneState::Update() {
    if (isGrounded())
        playerBody->SetAirJumpUsed(false);
}

bool AirborneState::CanEnter() {
    return !isGrounded() && unlocked();
}

void AirborneState::Tick() {
    RequestStickMove(moveSpeed, turnTime);
    // AirJump does not test the flag itself, so this condition is what limits it to one per stay
    // in the air.
    if (input_->WasJumpPressed() && !playerBody->airJumpUsed())
        AirJump();
    if (!isGrounded())
        return;
    Deactivate();
    // Within the deactivation guard the state stays current; the sound waits for the landing to count.
    if (!isActive())
        PlayPlayerSound(landingSound);
}

void AirborneState::AirJump() {
    SpawnEffect(airJumpEffect, playerPosition(), kEffectLifetime);
    PlayPlayerSound(airJumpSound);
    relay_->TriggerA();
    // The velocity is replaced, not added to, so a fast fall does not weaken the jump; the body's
    // horizontal velocity is zeroed too.
    body_->SetLinearVelocity({0.0f, airJumpVelocity, 0.0f});
    playerBody->SetAirJumpUsed(true);
}

void AirborneState::Reflect(engine::TypeBuilder<AirborneState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("moveSpeed", &AirborneState::moveSpeed)
        .Field("turnTime", &AirborneState::turnTime)
        .Field("airJumpVelocity", &AirborneState::airJumpVelocity)
        .Field("airJumpEffect", &AirborneState::airJumpEffect)
        .Field("landingSound", &AirborneState::landingSound)
        .Field("airJumpSound", &AirborneState::airJumpSound)
        .Method("AirJump", &AirborneState::AirJump);
}
ENGINE_REFLECTION(AirborneState);

}  // namespace brenloch
