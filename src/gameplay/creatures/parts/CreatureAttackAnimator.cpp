/*
 * Fires the animator triggers that begin and end an attack, using the base class's
 * RequiredAnimator, so a missing animator makes both calls do nothing.
 */
#include "src/gameplay/creatures/parts/CreatureAttackAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void CreatureAttackAnimator::Reflect(engine::TypeBuilder<CreatureAttackAnimator>& type) {
    // Inherits names the base type, whose own registration holds the animator field and marks it
    // required.
    type.Inherits<CreatureAnimator>()
        .Method("TriggerAttack", &CreatureAttackAnimator::TriggerAttack)
        .Method("TriggerAttackEnd", &CreatureAttackAnimator::TriggerAttackEnd);
}
ENGINE_REFLECTION(CreatureAttackAnimator);

void CreatureAttackAnimator::TriggerAttack() {
    if (engine::Animator* driven = RequiredAnimator())
        driven->SetTrigger(kAttackTrigger);
}

void CreatureAttackAnimator::TriggerAttackEnd() {
    if (engine::Animator* driven = RequiredAnimator())
        driven->SetTrigger(kAttackEndTrigger);
}

}  // namespace brenloch
