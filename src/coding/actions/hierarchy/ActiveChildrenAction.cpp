/*
 * Collects the active direct children of an object into a machine array, once or on every update.
 * Each run resolves the target again and builds a fresh list, so changes in the hierarchy are
 * picked up.
 */
#include "src/coding/actions/hierarchy/ActiveChildrenAction.h"

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"

namespace brenloch {

void ActiveChildrenAction::Reflect(engine::TypeBuilder<ActiveChildrenAction>& type) {
    type.Field("target", &ActiveChildrenAction::target)
        .Field("objects", &ActiveChildrenAction::objects)
        .Field("everyFrame", &ActiveChildrenAction::everyFrame);
}
ENGINE_REFLECTION(ActiveChildrenAction);

void ActiveChildrenAction::Reset() {
    target = {};
    objects = {};
    everyFrame = false;
}

void ActiveChildrenAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void ActiveChildrenAction::OnUpdate() {
    Run();
}

void ActiveChildrenAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    // Without a target the array is left alone, unlike a target with no active children, for which
    // an empty list is written.
    if (object == nullptr)
        return;
    std::vector<engine::Ref<engine::GameObject>> active;
    // A child counts only if its ancestors are active too, so an inactive target gives an empty
    // list.
    for (engine::GameObject* child : Hierarchy::Children(*object))
        if (child->activeInHierarchy())
            active.emplace_back(child);
    ArrayValues::WriteObjects(objects, active);
}

}  // namespace brenloch
