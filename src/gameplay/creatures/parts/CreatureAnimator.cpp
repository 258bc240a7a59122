/*
 * Writes a creature's speed and arrival into its animator's parameters. Both setters fetch the
 * animator through RequiredAnimator, so without one they do nothing.
 */
#include "src/gameplay/creatures/parts/CreatureAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void CreatureAnimator::Reflect(engine::TypeBuilder<CreatureAnimator>& type) {
    type.Field("animator", &CreatureAnimator::animator).Required({"animator"});
}
ENGINE_REFLECTION(CreatureAnimator);

void CreatureAnimator::SetSpeed(float value) {
    // The damping advances by one frame's time per call, so callers repeat this every frame; a
    // single call moves the parameter only part of the way.
    if (engine::Animator* driven = RequiredAnimator())
        driven->SetFloat(kSpeedParameter, value, kSpeedDampSeconds, engine::Time::deltaTime());
}

void CreatureAnimator::SetArrived(bool value) {
    if (engine::Animator* driven = RequiredAnimator())
        driven->SetBool(kArrivedParameter, value);
}

engine::Animator* CreatureAnimator::RequiredAnimator() {
    return HasRequiredReference(animator, *this, "animator") ? animator.get() : nullptr;
}

}  // namespace brenloch
