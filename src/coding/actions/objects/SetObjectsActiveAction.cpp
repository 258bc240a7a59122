/*
 * Switches the listed objects on or off in one pass on entry, then finishes. With onlyIfDifferent,
 * objects already in the wanted state get no SetActive call.
 */
#include "src/coding/actions/objects/SetObjectsActiveAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void SetObjectsActiveAction::Reflect(engine::TypeBuilder<SetObjectsActiveAction>& type) {
    type.Field("gameObjects", &SetObjectsActiveAction::gameObjects)
        .Field("active", &SetObjectsActiveAction::active)
        .Field("onlyIfDifferent", &SetObjectsActiveAction::onlyIfDifferent);
}
ENGINE_REFLECTION(SetObjectsActiveAction);

void SetObjectsActiveAction::Reset() {
    gameObjects = {};
    active = engine::FsmBool(true);
    onlyIfDifferent = engine::FsmBool(false);
}

void SetObjectsActiveAction::OnEnter() {
    Run();
    Finish();
}

void SetObjectsActiveAction::Run() {
    const bool wanted = active.Value();
    // Without onlyIfDifferent, activeSelf isn't consulted and each object gets the call. With it
    // on and active true, an object whose activeSelf is true is skipped, and one where it is false
    // is switched on.
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(gameObjects))
        if (!onlyIfDifferent.Value() || object->activeSelf() != wanted)
            object->SetActive(wanted);
}

}  // namespace brenloch
