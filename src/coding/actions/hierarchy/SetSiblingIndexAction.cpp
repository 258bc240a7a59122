/*
 * On entry, resolves the owner-default target and moves that object's transform to the sibling
 * position held by index, then finishes in the same call, so the move is made once per entry.
 */
#include "src/coding/actions/hierarchy/SetSiblingIndexAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void SetSiblingIndexAction::Reflect(engine::TypeBuilder<SetSiblingIndexAction>& type) {
    type.Field("gameObject", &SetSiblingIndexAction::gameObject)
        .Field("index", &SetSiblingIndexAction::index);
}
ENGINE_REFLECTION(SetSiblingIndexAction);

void SetSiblingIndexAction::Reset() {
    gameObject = {};
    index = {};
}

void SetSiblingIndexAction::OnEnter() {
    Run();
    Finish();
}

// Without a target nothing is moved and nothing is logged; OnEnter still finishes the action.
void SetSiblingIndexAction::Run() {
    if (const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(gameObject))
        object->transform().SetSiblingIndex(index.Value());
}

}  // namespace brenloch
