/*
 * Gives TweenStartAction a tween that runs an image's fill amount to a set value. The base class
 * drives it: OnEnter finds the target, asks StartTween for the tween and configures it.
 */
#include "src/coding/actions/tweens/FillImageAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/Image.h"

namespace brenloch {

void FillImageAction::Reflect(engine::TypeBuilder<FillImageAction>& type) {
    type.Field("gameObject", &FillImageAction::gameObject)
        .Field("endFill", &FillImageAction::endFill)
        .Field("duration", &FillImageAction::duration)
        .Field("delay", &FillImageAction::delay)
        .Field("ease", &FillImageAction::ease)
        .Field("finishEvent", &FillImageAction::finishEvent);
}
ENGINE_REFLECTION(FillImageAction);

void FillImageAction::Reset() {
    // The base resets the shared fields, such as duration and ease; only endFill is left to this
    // class.
    TweenStartAction::Reset();
    endFill = {};
}

std::optional<engine::Tween> FillImageAction::StartTween(engine::GameObject& target) {
    const engine::Ref<engine::Image> image = target.GetComponent<engine::Image>();
    // An empty result makes the base skip delay, ease and finishEvent, and finish all the same.
    if (image == nullptr)
        return std::nullopt;
    return engine::UiTweens::FillAmount(*image, endFill.Value(), duration.Value());
}

}  // namespace brenloch
