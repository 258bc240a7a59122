/*
 * Supplies the canvas-group tween for the flow in TweenStartAction. The base OnEnter resolves the
 * target, calls StartTween, adds delay, ease and finish event to the tween it gets back, and
 * finishes.
 */
#include "src/coding/actions/tweens/FadeCanvasGroupAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace brenloch {

void FadeCanvasGroupAction::Reflect(engine::TypeBuilder<FadeCanvasGroupAction>& type) {
    // There is no Inherits call, so the base class's fields are listed here as well; a field added
    // to the base needs its own line.
    type.Field("gameObject", &FadeCanvasGroupAction::gameObject)
        .Field("endAlpha", &FadeCanvasGroupAction::endAlpha)
        .Field("duration", &FadeCanvasGroupAction::duration)
        .Field("delay", &FadeCanvasGroupAction::delay)
        .Field("ease", &FadeCanvasGroupAction::ease)
        .Field("finishEvent", &FadeCanvasGroupAction::finishEvent);
}
ENGINE_REFLECTION(FadeCanvasGroupAction);

void FadeCanvasGroupAction::Reset() {
    TweenStartAction::Reset();
    endAlpha = {};
}

std::optional<engine::Tween> FadeCanvasGroupAction::StartTween(engine::GameObject& target) {
    const engine::Ref<engine::CanvasGroup> group = target.GetComponent<engine::CanvasGroup>();
    // Without a canvas group no tween exists, so the base finishes without finishEvent ever being
    // sent.
    if (group == nullptr)
        return std::nullopt;
    return engine::UiTweens::Fade(*group, endAlpha.Value(), duration.Value());
}

}  // namespace brenloch
