/*
 * Stops the tweens of an object's transform on entry. The kill goes through TransformTweens, so
 * the transform is what selects them, not a component such as an image.
 */
#include "src/coding/actions/tweens/KillTweensAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

void KillTweensAction::Reflect(engine::TypeBuilder<KillTweensAction>& type) {
    type.Field("gameObject", &KillTweensAction::gameObject);
}
ENGINE_REFLECTION(KillTweensAction);

void KillTweensAction::Reset() {
    gameObject = {};
}

void KillTweensAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    // Returning before Finish leaves the action running, which holds up whatever waits for it to
    // finish.
    if (target == nullptr)
        return;
    engine::TransformTweens::Kill(target->transform(), false);
    Finish();
}

}  // namespace brenloch
