/*
 * Puts an object at the end of its parent's child list, once on entering the state.
 */
#include "src/coding/actions/hierarchy/SetAsLastSiblingAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void SetAsLastSiblingAction::Reflect(engine::TypeBuilder<SetAsLastSiblingAction>& type) {
    type.Field("gameObject", &SetAsLastSiblingAction::gameObject);
}
ENGINE_REFLECTION(SetAsLastSiblingAction);

void SetAsLastSiblingAction::Reset() {
    gameObject = {};
}

void SetAsLastSiblingAction::OnEnter() {
    Run();
    Finish();
}

void SetAsLastSiblingAction::Run() {
    // Without an object nothing is moved. The order is not maintained afterwards: a sibling later
    // placed behind the object stays there until the state is entered again.
    if (const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(gameObject))
        object->transform().SetAsLastSibling();
}

}  // namespace brenloch
