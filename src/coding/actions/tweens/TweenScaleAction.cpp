/*
 * Provides the scale tween for TweenStartAction, which resolves the target, configures the tween
 * and finishes. The end scale is a vector, so each axis can have its own value.
 */
#include "src/coding/actions/tweens/TweenScaleAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

void TweenScaleAction::Reflect(engine::TypeBuilder<TweenScaleAction>& type) {
    type.Field("gameObject", &TweenScaleAction::gameObject)
        .Field("scale", &TweenScaleAction::scale)
        .Field("duration", &TweenScaleAction::duration)
        .Field("delay", &TweenScaleAction::delay)
        .Field("ease", &TweenScaleAction::ease)
        .Field("finishEvent", &TweenScaleAction::finishEvent);
}
ENGINE_REFLECTION(TweenScaleAction);

void TweenScaleAction::Reset() {
    // The base call clears the shared fields; without it an earlier target, delay or event would
    // survive the reset.
    TweenStartAction::Reset();
    scale = {};
}

std::optional<engine::Tween> TweenScaleAction::StartTween(engine::GameObject& target) {
    return engine::TransformTweens::Scale(target.transform(), scale.Value(), duration.Value());
}

}  // namespace brenloch
