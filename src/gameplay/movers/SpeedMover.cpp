/*
 * Turns a speed into a tween time: MoveToTarget measures the distance, DurationOf converts it to
 * seconds and a tween covers it.
 */
#include "src/gameplay/movers/SpeedMover.h"

#include <limits>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void SpeedMover::Reflect(engine::TypeBuilder<SpeedMover>& type) {
    type.Field("target", &SpeedMover::target)
        .Field("speed", &SpeedMover::speed)
        .Method("MoveToTarget", &SpeedMover::MoveToTarget)
        .Required({"target"});
}
ENGINE_REFLECTION(SpeedMover);

float SpeedMover::DurationOf(float distance, float speed) {
    // Tested before the speed, because a speed of 0 would otherwise give infinity even for an
    // object that is already there.
    if (distance <= 0.0f)
        return 0.0f;
    // 10 units at the default speed of 5 take 2 seconds.
    return speed > 0.0f ? distance / speed : std::numeric_limits<float>::infinity();
}

void SpeedMover::MoveToTarget() {
    if (!HasRequiredReference(target, *this, "target"))
        return;
    const engine::Vector3 end = target->position();
    const float seconds = DurationOf(engine::Vector3::Distance(transform().position(), end), speed);
    // The linear ease keeps the pace even; another curve would keep the total time but vary the
    // speed on the way.
    engine::TransformTweens::Move(transform(), end, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace brenloch
