/*
 * Resolves the target setting to a game object and stores it in an FSM variable, once on entering
 * the state.
 */
#include "src/coding/actions/hierarchy/GetOwnerObjectAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void GetOwnerObjectAction::Reflect(engine::TypeBuilder<GetOwnerObjectAction>& type) {
    type.Field("target", &GetOwnerObjectAction::target).Field("store", &GetOwnerObjectAction::store);
}
ENGINE_REFLECTION(GetOwnerObjectAction);

void GetOwnerObjectAction::Reset() {
    target = {};
    store = {};
}

void GetOwnerObjectAction::OnEnter() {
    Run();
    Finish();
}

void GetOwnerObjectAction::Run() {
    // When no object is resolved, store is not cleared but keeps its earlier value, and the action
    // finishes all the same.
    if (const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target))
        store.SetValue(object);
}

}  // namespace brenloch
