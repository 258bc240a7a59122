/*
 * Advances the objective sequence on a player contact; contacts made while the objective is not
 * active are dropped, not remembered for later.
 */
#include "src/gameplay/objectives/triggers/TriggerEnterObjective.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void TriggerEnterObjective::OnTriggerEnter(engine::Collider& other) {
    if (!active() || !IsPlayerCollider(other))
        return;
    AdvanceSequence();
}

void TriggerEnterObjective::Reflect(engine::TypeBuilder<TriggerEnterObjective>& type) {
    type.Inherits<Objective>();
}
ENGINE_REFLECTION(TriggerEnterObjective);

}  // namespace brenloch
