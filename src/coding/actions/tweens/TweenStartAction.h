#pragma once

#include <optional>

#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Base of the actions that start one tween on their target and finish at once. The tween gets the
// delay, a completion that sends finishEvent to the machine (to whatever state is active by then) and
// the ease. Without a target, or when the target lacks what the tween animates, the action warns and
// finishes all the same.
class TweenStartAction : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmFloat duration;
    engine::FsmFloat delay;
    engine::Ease ease = engine::Ease::Unset;
    engine::FsmEvent finishEvent;

    void Reset() override;
    void OnEnter() final;

protected:
    // The tween of the target; none when it lacks what the tween animates.
    virtual std::optional<engine::Tween> StartTween(engine::GameObject& target) = 0;
};

}  // namespace brenloch
