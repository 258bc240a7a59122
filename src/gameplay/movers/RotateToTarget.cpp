/*
 * Starts a rotation tween on each call of Rotate, which is also registered by name for reflection.
 * There is no Update here: the tween does the turning after Rotate has returned.
 */
#include "src/gameplay/movers/RotateToTarget.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void RotateToTarget::Reflect(engine::TypeBuilder<RotateToTarget>& type) {
    type.Field("target", &RotateToTarget::target)
        .Field("duration", &RotateToTarget::duration)
        .Method("Rotate", &RotateToTarget::Rotate)
        .Required({"target"});
}
ENGINE_REFLECTION(RotateToTarget);

void RotateToTarget::Rotate() {
    // The target's rotation is read once, so a target that turns later is not followed; without a
    // target no tween starts.
    if (HasRequiredReference(target, *this, "target"))
        engine::TransformTweens::RotateQuaternion(transform(), target->rotation(), duration);
}

}  // namespace brenloch
