/*
 * Collects the target's tagged siblings that come after it, once on entering the state. Run takes
 * the parent's child list from Hierarchy::Children and starts behind the target's own sibling
 * index.
 */
#include "src/coding/actions/hierarchy/LaterSiblingsWithTagAction.h"

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"

namespace brenloch {

void LaterSiblingsWithTagAction::Reflect(engine::TypeBuilder<LaterSiblingsWithTagAction>& type) {
    type.Field("target", &LaterSiblingsWithTagAction::target)
        .Field("tag", &LaterSiblingsWithTagAction::tag)
        .Field("objects", &LaterSiblingsWithTagAction::objects);
}
ENGINE_REFLECTION(LaterSiblingsWithTagAction);

void LaterSiblingsWithTagAction::Reset() {
    target = {};
    tag = engine::FsmString(std::string());
    objects = {};
}

void LaterSiblingsWithTagAction::OnEnter() {
    Run();
    Finish();
}

void LaterSiblingsWithTagAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    std::vector<engine::Ref<engine::GameObject>> later;
    if (engine::Transform* parent = object->transform().parent()) {
        const std::vector<engine::GameObject*> siblings = Hierarchy::Children(parent->gameObject());
        // Children keeps sibling order, so the sibling index is also the position in the list. A
        // target at index 1 of 4 siblings has 2 and 3 tested; for the last sibling the start
        // equals the size and the loop does not run.
        for (std::size_t i = static_cast<std::size_t>(object->transform().GetSiblingIndex()) + 1;
             i < siblings.size(); ++i)
            if (siblings[i]->CompareTag(tag.Value()))
                later.emplace_back(siblings[i]);
    }
    // Reached for a root target as well, which writes an empty list; only a missing target leaves
    // the array unwritten.
    ArrayValues::WriteObjects(objects, later);
}

}  // namespace brenloch
