/*
 * Collects the objects that carry a tag, from the target and everything beneath it, and writes
 * them to the objects array in one pass on entry.
 */
#include "src/coding/actions/hierarchy/TaggedDescendantsAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"

namespace brenloch {

void TaggedDescendantsAction::Reflect(engine::TypeBuilder<TaggedDescendantsAction>& type) {
    type.Field("target", &TaggedDescendantsAction::target)
        .Field("tag", &TaggedDescendantsAction::tag)
        .Field("objects", &TaggedDescendantsAction::objects);
}
ENGINE_REFLECTION(TaggedDescendantsAction);

void TaggedDescendantsAction::Reset() {
    target = {};
    tag = engine::FsmString(std::string());
    objects = {};
}

void TaggedDescendantsAction::OnEnter() {
    Run();
    Finish();
}

void TaggedDescendantsAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    // The last argument lets the target itself be among the results. A missing target has already
    // returned by here, so in that case objects keeps its former content.
    ArrayValues::WriteObjects(objects, Hierarchy::TaggedBelow(*object, tag.Value(), true));
}

}  // namespace brenloch
