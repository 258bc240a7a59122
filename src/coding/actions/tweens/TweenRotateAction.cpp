/*
 * Provides the rotation tween for TweenStartAction. The base OnEnter does the rest: it resolves
 * the target, adds delay, ease and finish event, and finishes while the tween may still be
 * running.
 */
#include "src/coding/actions/tweens/TweenRotateAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

// The names given here are the ones the fields are registered under, so renaming a member doesn't
// require changing its string.
void TweenRotateAction::Reflect(engine::TypeBuilder<TweenRotateAction>& type) {
    type.Field("gameObject", &TweenRotateAction::gameObject)
        .Field("angles", &TweenRotateAction::angles)
        .Field("duration", &TweenRotateAction::duration)
        .Field("delay", &TweenRotateAction::delay)
        .Field("ease", &TweenRotateAction::ease)
        .Field("finishEvent", &TweenRotateAction::finishEvent);
}
ENGINE_REFLECTION(TweenRotateAction);

void TweenRotateAction::Reset() {
    TweenStartAction::Reset();
    angles = {};
}

std::optional<engine::Tween> TweenRotateAction::StartTween(engine::GameObject& target) {
    return engine::TransformTweens::Rotate(target.transform(), angles.Value(), duration.Value());
}

}  // namespace brenloch
