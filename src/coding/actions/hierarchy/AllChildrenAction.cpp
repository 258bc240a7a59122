/*
 * Copies the target's direct children into an FSM array once, on entering the state, and then
 * finishes. Hierarchy::Children supplies the list and ArrayValues::WriteObjects stores it.
 */
#include "src/coding/actions/hierarchy/AllChildrenAction.h"

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"

namespace brenloch {

void AllChildrenAction::Reflect(engine::TypeBuilder<AllChildrenAction>& type) {
    type.Field("target", &AllChildrenAction::target).Field("objects", &AllChildrenAction::objects);
}
ENGINE_REFLECTION(AllChildrenAction);

void AllChildrenAction::Reset() {
    target = {};
    objects = {};
}

void AllChildrenAction::OnEnter() {
    Run();
    Finish();
}

void AllChildrenAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    // Without a target the array is not written at all, whereas a target that has no children
    // still passes an empty list to WriteObjects.
    if (object == nullptr)
        return;
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::GameObject* child : Hierarchy::Children(*object))
        children.emplace_back(child);
    ArrayValues::WriteObjects(objects, children);
}

}  // namespace brenloch
