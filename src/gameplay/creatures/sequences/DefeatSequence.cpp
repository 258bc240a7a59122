/*
 * Plays a creature's defeat as a chain of tweens in which each step is started by the completion
 * callback of the one before. Nothing is polled, since Tick is empty, so a tween that never
 * completes would stop the chain there. From entry to the Finished event the steps take 0.3 + 1 +
 * 3 + 1 + 0.5 = 5.8 seconds, the 3 being the delay before the sinking.
 */
#include "src/gameplay/creatures/sequences/DefeatSequence.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/level/health/Health.h"

namespace brenloch {

void DefeatSequence::Reflect(engine::TypeBuilder<DefeatSequence>& type) {
    type.Inherits<SelectableState>()
        .Field("health", &DefeatSequence::health)
        .Field("marker", &DefeatSequence::marker)
        .Field("destination", &DefeatSequence::destination)
        .Required({"health", "destination", "marker"});
}
ENGINE_REFLECTION(DefeatSequence);

bool DefeatSequence::CanEnter() {
    return HasRequiredReference(health, *this, "health") && health->isDead();
}

void DefeatSequence::OnEnter() {
    // Ends tweens left over from the previous behaviour, which would otherwise pull the creature
    // away from the move started below.
    engine::TransformTweens::Kill(transform());
    health->SetInvulnerable(true);
    if (!HasRequiredReference(destination, *this, "destination") ||
        !HasRequiredReference(marker, *this, "marker"))
        return;
    engine::TransformTweens::Move(transform(), destination->position(), kMoveSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [this] { GrowMarker(); }});
}

void DefeatSequence::GrowMarker() {
    // Placed beside the creature rather than under it, the marker keeps its height while Sink
    // moves the creature down.
    marker->SetParent(transform().parent(), true);
    marker->SetPosition(transform().position());
    engine::TransformTweens::Scale(*marker, engine::Vector3::one(), kMarkerGrowSeconds)
        .OnComplete({*this, [this] { Sink(); }});
}

void DefeatSequence::Sink() {
    // The target height is worked out now, before the delay: a creature at y 2 sinks to 2 - 7 =
    // -5.
    engine::TransformTweens::MoveY(transform(), transform().position().y - kSinkDepth, kSinkSeconds)
        .SetDelay(kSinkDelaySeconds)
        .OnComplete({*this, [this] { ShrinkMarker(); }});
}

void DefeatSequence::ShrinkMarker() {
    engine::TransformTweens::Scale(*marker, engine::Vector3::zero(), kMarkerShrinkSeconds)
        .OnComplete({*this, [this] { Finished.Invoke(); }});
}

}  // namespace brenloch
