/*
 * Stops the tweens that are registered for an image component, in one step on entry. The image
 * itself, not its transform or game object, is the key that the tween manager is asked for.
 */
#include "src/coding/actions/tweens/KillImageTweensAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/Image.h"

namespace brenloch {

void KillImageTweensAction::Reflect(engine::TypeBuilder<KillImageTweensAction>& type) {
    type.Field("gameObject", &KillImageTweensAction::gameObject);
}
ENGINE_REFLECTION(KillImageTweensAction);

void KillImageTweensAction::Reset() {
    gameObject = {};
}

void KillImageTweensAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    // A missing target and a missing image both become null here, so one test covers the two
    // cases.
    const engine::Ref<engine::Image> image =
        target != nullptr ? target->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr)
        return;
    engine::TweenManager::Main().Kill(image.get(), false);
    Finish();
}

}  // namespace brenloch
