/*
 * Looks an object up by name in the target's hierarchy and stores it in an FSM variable. OnEnter
 * and OnUpdate share Run, and without everyFrame the action finishes after the first search.
 */
#include "src/coding/actions/hierarchy/FindChildByNameAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void FindChildByNameAction::Reflect(engine::TypeBuilder<FindChildByNameAction>& type) {
    type.Field("target", &FindChildByNameAction::target)
        .Field("childName", &FindChildByNameAction::childName)
        .Field("store", &FindChildByNameAction::store)
        .Field("everyFrame", &FindChildByNameAction::everyFrame);
}
ENGINE_REFLECTION(FindChildByNameAction);

void FindChildByNameAction::Reset() {
    target = {};
    childName = engine::FsmString(std::string());
    store = {};
    everyFrame = false;
}

void FindChildByNameAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void FindChildByNameAction::OnUpdate() {
    Run();
}

void FindChildByNameAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    // A missing target or an empty name leaves store as it was, unlike a search without a match,
    // which clears it.
    if (object == nullptr || childName.Value().empty())
        return;
    for (const engine::Ref<engine::Transform>& found :
         object->GetComponentsInChildren<engine::Transform>(false)) {
        // The first match ends the search, so of several objects with the same name the earliest
        // in the walk is stored.
        if (found->gameObject().name() == childName.Value()) {
            store.SetValue(engine::Ref<engine::GameObject>(&found->gameObject()));
            return;
        }
    }
    store.SetValue(nullptr);
}

}  // namespace brenloch
