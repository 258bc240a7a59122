/*
 * Replaces the base attack loop with rounds of wait, attack trigger, strike delay and end trigger.
 */
#include "src/gameplay/creatures/chase/StrikeChaseBehaviour.h"

#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void StrikeChaseBehaviour::Reflect(engine::TypeBuilder<StrikeChaseBehaviour>& type) {
    type.Inherits<ChaseBehaviour>().Field("strikeDelay", &StrikeChaseBehaviour::strikeDelay);
}
ENGINE_REFLECTION(StrikeChaseBehaviour);

engine::Coroutine StrikeChaseBehaviour::Attack() {
    // Passing on the number current at the call lets KeepsAttacking tell this loop from a later
    // one.
    return StrikeLoop(attackLoop());
}

engine::Coroutine StrikeChaseBehaviour::StrikeLoop(int loop) {
    // Tested only between rounds, so a target that leaves in mid-round does not cut off the end
    // trigger. With an interval of 2 and a delay of 0.5, attack triggers come 2.5 seconds apart.
    while (KeepsAttacking(loop)) {
        co_await engine::WaitForSeconds(attackInterval);
        TriggerAttack();
        co_await engine::WaitForSeconds(strikeDelay);
        TriggerAttackEnd();
        HideEffect();
    }
}

}  // namespace brenloch
