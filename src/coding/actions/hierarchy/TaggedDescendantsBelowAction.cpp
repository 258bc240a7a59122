/*
 * Collects the tagged objects beneath the target and writes them to the objects array, once on
 * entry, then finishes. Reset fills in the item tag rather than leaving the tag empty.
 */
#include "src/coding/actions/hierarchy/TaggedDescendantsBelowAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"

namespace brenloch {

void TaggedDescendantsBelowAction::Reflect(engine::TypeBuilder<TaggedDescendantsBelowAction>& type) {
    type.Field("target", &TaggedDescendantsBelowAction::target)
        .Field("tag", &TaggedDescendantsBelowAction::tag)
        .Field("objects", &TaggedDescendantsBelowAction::objects);
}
ENGINE_REFLECTION(TaggedDescendantsBelowAction);

void TaggedDescendantsBelowAction::Reset() {
    target = {};
    tag = engine::FsmString(std::string(ActionTags::kItemTag));
    objects = {};
}

void TaggedDescendantsBelowAction::OnEnter() {
    Run();
    Finish();
}

void TaggedDescendantsBelowAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    // The last argument keeps the target out even when it carries the tag: if the target and one
    // child both have it, only the child is written.
    ArrayValues::WriteObjects(objects, Hierarchy::TaggedBelow(*object, tag.Value(), false));
}

}  // namespace brenloch
