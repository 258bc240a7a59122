/*
 * Provides the move tween for TweenStartAction, in world or local space. OnEnter of the base calls
 * StartTween once and configures the result, so the destination and the choice of space are read
 * only when the tween starts.
 */
#include "src/coding/actions/tweens/TweenMoveAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

void TweenMoveAction::Reflect(engine::TypeBuilder<TweenMoveAction>& type) {
    type.Field("gameObject", &TweenMoveAction::gameObject)
        .Field("to", &TweenMoveAction::to)
        .Field("duration", &TweenMoveAction::duration)
        .Field("delay", &TweenMoveAction::delay)
        .Field("local", &TweenMoveAction::local)
        .Field("ease", &TweenMoveAction::ease)
        .Field("finishEvent", &TweenMoveAction::finishEvent);
}
ENGINE_REFLECTION(TweenMoveAction);

void TweenMoveAction::Reset() {
    TweenStartAction::Reset();
    to = {};
    local = false;
}

std::optional<engine::Tween> TweenMoveAction::StartTween(engine::GameObject& target) {
    // The same vector means different places in the two spaces: under a parent at (5, 0, 0),
    // unrotated and unscaled, a local (1, 0, 0) is the world point (6, 0, 0).
    if (local)
        return engine::TransformTweens::LocalMove(target.transform(), to.Value(), duration.Value());
    return engine::TransformTweens::Move(target.transform(), to.Value(), duration.Value());
}

}  // namespace brenloch
