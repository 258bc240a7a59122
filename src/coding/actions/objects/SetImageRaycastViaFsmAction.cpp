/*
 * Reaches images indirectly: a state machine on each listed object has a variable that holds
 * another object, and the raycast flag is set on the Image of that held object. It runs once on
 * entry and then finishes.
 */
#include "src/coding/actions/objects/SetImageRaycastViaFsmAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/canvas/Image.h"
#include "src/coding/actions/ActionHelpers.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void SetImageRaycastViaFsmAction::Reflect(engine::TypeBuilder<SetImageRaycastViaFsmAction>& type) {
    type.Field("gameObjects", &SetImageRaycastViaFsmAction::gameObjects)
        .Field("fsmName", &SetImageRaycastViaFsmAction::fsmName)
        .Field("variableName", &SetImageRaycastViaFsmAction::variableName)
        .Field("raycastTarget", &SetImageRaycastViaFsmAction::raycastTarget);
}
ENGINE_REFLECTION(SetImageRaycastViaFsmAction);

void SetImageRaycastViaFsmAction::OnEnter() {
    Run();
    Finish();
}

void SetImageRaycastViaFsmAction::Run() {
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(gameObjects)) {
        const engine::Ref<engine::FsmComponent> machine =
            ActionHelpers::GetGameObjectFsm(object, fsmName.Value());
        if (machine == nullptr)
            continue;
        // The Image of the listed object itself is not touched, unless the variable holds that
        // very object.
        const engine::Ref<engine::GameObject> held =
            machine->fsmVariables().GetFsmGameObject(variableName.Value()).Value();
        // A variable that holds nothing and a held object without an Image both give a null image,
        // so the entry is skipped silently and the loop goes on.
        if (const engine::Ref<engine::Image> image =
                held != nullptr ? held->GetComponent<engine::Image>() : nullptr)
            image->SetRaycastTarget(raycastTarget.Value());
    }
}

}  // namespace brenloch
