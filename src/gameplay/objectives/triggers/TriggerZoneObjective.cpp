/*
 * Advances the objective sequence on a player contact, unless completeOnEnter switches that off.
 */
#include "src/gameplay/objectives/triggers/TriggerZoneObjective.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void TriggerZoneObjective::Finish(bool notify) {
    Objective::Finish(notify);
    SetEnabled(false);
}

void TriggerZoneObjective::OnTriggerEnter(engine::Collider& other) {
    // With completeOnEnter off, entering has no effect here and the objective has to be finished
    // from elsewhere.
    if (!active() || !completeOnEnter || !IsPlayerCollider(other))
        return;
    AdvanceSequence();
}

void TriggerZoneObjective::Reflect(engine::TypeBuilder<TriggerZoneObjective>& type) {
    type.Inherits<Objective>().Field("completeOnEnter", &TriggerZoneObjective::completeOnEnter);
}
ENGINE_REFLECTION(TriggerZoneObjective);

}  // namespace brenloch
