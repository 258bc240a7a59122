/*
 * Passes the stick on as a move request every tick and keeps one countdown, idleTimer_, which
 * serves both as the wait before an idle variant and as the time a variant is held.
 */
#include "src/player/states/movement/GroundMoveState.h"

#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

bool GroundMoveState::CanEnter() {
    return isGrounded() && unlocked();
}

void GroundMoveState::OnEnter() {
    idleTimer_ = idleDelay;
    idleVariant_ = 0;
}

void GroundMoveState::Tick() {
    // The stick's length is tested, so a diagonal of 0.08 and 0.08 (about 0.113) counts as
    // movement.
    if (std::hypot(input_->GetMoveX(), input_->GetMoveY()) > kRestThreshold) {
        idleTimer_ = idleDelay;
    } else {
        idleTimer_ -= engine::Time::deltaTime();
        if (idleTimer_ <= 0.0f)
            PickIdleVariant();
    }
    RequestStickMove(moveSpeed, turnTime);
}

void GroundMoveState::PickIdleVariant() {
    // A draw can itself give 0; the timer then waits idleDelay again instead of kVariantSeconds.
    idleVariant_ = idleVariant_ != 0 ? 0 : engine::Random::Range(0, kVariantCount);
    relay_->SetVariantAndTrigger(idleVariant_);
    idleTimer_ = idleVariant_ != 0 ? kVariantSeconds : idleDelay;
}

void GroundMoveState::Reflect(engine::TypeBuilder<GroundMoveState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("moveSpeed", &GroundMoveState::moveSpeed)
        .Field("turnTime", &GroundMoveState::turnTime)
        .Field("idleDelay", &GroundMoveState::idleDelay)
        .Method("PickIdleVariant", &GroundMoveState::PickIdleVariant);
}
ENGINE_REFLECTION(GroundMoveState);

}  // namespace brenloch
