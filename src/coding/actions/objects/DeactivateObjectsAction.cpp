/*
 * Sets the objects of an array inactive, once on entry or, with everyFrame, again on each update.
 */
#include "src/coding/actions/objects/DeactivateObjectsAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void DeactivateObjectsAction::Reflect(engine::TypeBuilder<DeactivateObjectsAction>& type) {
    type.Field("gameObjects", &DeactivateObjectsAction::gameObjects)
        .Field("everyFrame", &DeactivateObjectsAction::everyFrame);
}
ENGINE_REFLECTION(DeactivateObjectsAction);

void DeactivateObjectsAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void DeactivateObjectsAction::OnUpdate() {
    Run();
}

// The array is read anew on each pass, so with everyFrame an object added later is caught too, and
// one that was reactivated in between is switched off again.
void DeactivateObjectsAction::Run() {
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(gameObjects))
        object->SetActive(false);
}

}  // namespace brenloch
