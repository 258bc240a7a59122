/*
 * Provides a tween of the height alone for TweenStartAction, which finds the target, configures
 * the tween and finishes. Having no local switch, it works in world space only.
 */
#include "src/coding/actions/tweens/TweenMoveYAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

void TweenMoveYAction::Reflect(engine::TypeBuilder<TweenMoveYAction>& type) {
    type.Field("gameObject", &TweenMoveYAction::gameObject)
        .Field("y", &TweenMoveYAction::y)
        .Field("duration", &TweenMoveYAction::duration)
        .Field("delay", &TweenMoveYAction::delay)
        .Field("ease", &TweenMoveYAction::ease)
        .Field("finishEvent", &TweenMoveYAction::finishEvent);
}
ENGINE_REFLECTION(TweenMoveYAction);

void TweenMoveYAction::Reset() {
    TweenStartAction::Reset();
    y = {};
}

// A game object always has a transform, so unlike the canvas-group and image actions this one has
// no empty result.
std::optional<engine::Tween> TweenMoveYAction::StartTween(engine::GameObject& target) {
    return engine::TransformTweens::MoveY(target.transform(), y.Value(), duration.Value());
}

}  // namespace brenloch
