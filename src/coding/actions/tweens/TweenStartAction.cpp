/*
 * Runs the common entry sequence of the tween actions: resolve the target, let the subclass create
 * a tween, configure it, finish. The tween outlives the action's run, so its completion callback
 * can't rely on the action still being active.
 */
#include "src/coding/actions/tweens/TweenStartAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/fsm/Fsm.h"

namespace brenloch {

void TweenStartAction::Reset() {
    gameObject = {};
    duration = {};
    delay = {};
    ease = engine::Ease::Unset;
    finishEvent = {};
}

void TweenStartAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    // Without a target, or without the part of it that a tween moves, the action does nothing.
    std::optional<engine::Tween> tween = target != nullptr ? StartTween(*target) : std::nullopt;
    if (tween.has_value()) {
        const engine::FsmActivation activation = this->activation();
        // The callback captures the activation and a copy of finishEvent instead of this. It asks
        // the activation for the machine on completion and sends nothing when that is null.
        tween->SetDelay(delay.Value())
            .OnComplete({callbackOwner(),
                         [activation, event = finishEvent] {
                             if (engine::Fsm* machine = activation.fsm())
                                 machine->Event(event);
                         }})
            .SetEase(ease);
    }
    Finish();
}

}  // namespace brenloch
