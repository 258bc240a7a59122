/*
 * Applies one active flag to the live game objects of an array, once per entry into the state.
 */
#include "src/coding/actions/arrays/SetArrayActiveAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void SetArrayActiveAction::Reflect(engine::TypeBuilder<SetArrayActiveAction>& type) {
    type.Field("objects", &SetArrayActiveAction::objects).Field("active", &SetArrayActiveAction::active);
}
ENGINE_REFLECTION(SetArrayActiveAction);

void SetArrayActiveAction::Reset() {
    objects = {};
    // A newly reset action switches objects off unless active is changed.
    active = engine::FsmBool(false);
}

void SetArrayActiveAction::OnEnter() {
    Run();
    Finish();
}

void SetArrayActiveAction::Run() {
    // ArrayValues::Objects passes on live objects only, so the call needs no null check.
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(objects))
        object->SetActive(active.Value());
}

}  // namespace brenloch
