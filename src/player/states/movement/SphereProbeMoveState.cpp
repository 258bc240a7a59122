/*
 * One downward sphere cast decides both whether the state may be entered and, on each tick,
 * whether it goes on. The animator flag is raised on entry and lowered in OnExit.
 */
#include "src/player/states/movement/SphereProbeMoveState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/queries/RaycastHit.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

bool SphereProbeMoveState::Probe() const {
    engine::RaycastHit hit;
    // Only whether something was hit counts; the hit details are dropped.
    return engine::Physics::SphereCast(playerPosition() + probeOffset, probeRadius, engine::Vector3::down(),
                                       hit, probeDistance, probeLayers);
}

bool SphereProbeMoveState::CanEnter() {
    return Probe() && unlocked();
}

void SphereProbeMoveState::OnEnter() {
    relay_->SetFlagA(true);
}

// The relay gets the larger of the two axis magnitudes, not the stick's length: a stick at (0.6,
// -0.8) gives 0.8.
void SphereProbeMoveState::Tick() {
    RequestStickMove(moveSpeed, turnTime);
    // The motor sets the speed too, in each of its physics steps: the relay sends whichever value is
    // pending when it applies its parameters in its Update.
    relay_->SetSpeed(std::max(std::abs(input_->GetMoveX()), std::abs(input_->GetMoveY())));
    // Probed after the move request, so the tick that loses the surface still asks for a move
    // before the state ends.
    if (!Probe())
        Deactivate();
}

void SphereProbeMoveState::OnExit() {
    relay_->SetFlagA(false);
}

void SphereProbeMoveState::Reflect(engine::TypeBuilder<SphereProbeMoveState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("moveSpeed", &SphereProbeMoveState::moveSpeed)
        .Field("turnTime", &SphereProbeMoveState::turnTime)
        .Field("probeDistance", &SphereProbeMoveState::probeDistance)
        .Field("probeOffset", &SphereProbeMoveState::probeOffset)
        .Field("probeRadius", &SphereProbeMoveState::probeRadius)
        .Field("probeLayers", &SphereProbeMoveState::probeLayers);
}
ENGINE_REFLECTION(SphereProbeMoveState);

}  // namespace brenloch
