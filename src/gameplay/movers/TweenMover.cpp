/*
 * Starts an eased move to the target on request. The time is fixed by duration, so a farther
 * target means a faster move.
 */
#include "src/gameplay/movers/TweenMover.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void TweenMover::Reflect(engine::TypeBuilder<TweenMover>& type) {
    type.Field("target", &TweenMover::target)
        .Field("duration", &TweenMover::duration)
        .Field("ease", &TweenMover::ease)
        .Method("MoveToTarget", &TweenMover::MoveToTarget)
        .Required({"target"});
}
ENGINE_REFLECTION(TweenMover);

void TweenMover::MoveToTarget() {
    if (!HasRequiredReference(target, *this, "target"))
        return;
    // Without this, the old and the new move would both drive the position. It comes after the
    // target check, so a call without a target leaves a running move alone.
    engine::TransformTweens::Kill(transform());
    engine::TransformTweens::Move(transform(), target->position(), duration)
        .SetEase(static_cast<engine::Ease>(ease));
}

}  // namespace brenloch
