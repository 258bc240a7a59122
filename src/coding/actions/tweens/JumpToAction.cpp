/*
 * Provides the jump tween for TweenStartAction, whose OnEnter calls StartTween and then applies
 * delay, ease and finish event. The fields declared here shape the path, and local decides which
 * coordinate space endPosition is read in.
 */
#include "src/coding/actions/tweens/JumpToAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

void JumpToAction::Reflect(engine::TypeBuilder<JumpToAction>& type) {
    type.Field("gameObject", &JumpToAction::gameObject)
        .Field("endPosition", &JumpToAction::endPosition)
        .Field("duration", &JumpToAction::duration)
        .Field("jumpPower", &JumpToAction::jumpPower)
        .Field("jumpCount", &JumpToAction::jumpCount)
        .Field("delay", &JumpToAction::delay)
        .Field("local", &JumpToAction::local)
        .Field("ease", &JumpToAction::ease)
        .Field("finishEvent", &JumpToAction::finishEvent);
}
ENGINE_REFLECTION(JumpToAction);

void JumpToAction::Reset() {
    TweenStartAction::Reset();
    endPosition = {};
    jumpPower = {};
    jumpCount = {};
    local = false;
}

std::optional<engine::Tween> JumpToAction::StartTween(engine::GameObject& target) {
    // Both functions must share one signature for this choice to compile, and a call through the
    // pointer can't use default arguments, so every argument is passed below.
    const auto jump = local ? &engine::TransformTweens::LocalJump : &engine::TransformTweens::Jump;
    return jump(target.transform(), endPosition.Value(), jumpPower.Value(), jumpCount.Value(),
                duration.Value());
}

}  // namespace brenloch
