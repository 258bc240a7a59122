/*
 * Switches the tagged direct children of a resolved target on or off. OnEnter makes one pass and
 * finishes, unless everyFrame is set; then the action stays unfinished and OnUpdate repeats the
 * same pass.
 */
#include "src/coding/actions/hierarchy/SetTaggedChildrenActiveAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"

namespace brenloch {

void SetTaggedChildrenActiveAction::Reflect(engine::TypeBuilder<SetTaggedChildrenActiveAction>& type) {
    type.Field("target", &SetTaggedChildrenActiveAction::target)
        .Field("tag", &SetTaggedChildrenActiveAction::tag)
        .Field("active", &SetTaggedChildrenActiveAction::active)
        .Field("everyFrame", &SetTaggedChildrenActiveAction::everyFrame);
}
ENGINE_REFLECTION(SetTaggedChildrenActiveAction);

void SetTaggedChildrenActiveAction::Reset() {
    target = {};
    tag = engine::FsmString(std::string(ActionTags::kDefaultTag));
    active = engine::FsmBool(true);
    everyFrame = false;
}

void SetTaggedChildrenActiveAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void SetTaggedChildrenActiveAction::OnUpdate() {
    Run();
}

// The target, tag and active are read again on each pass, so with everyFrame a changed value takes
// effect on the next update. Children without the tag are left as they are, not set to the
// opposite state.
void SetTaggedChildrenActiveAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    for (engine::GameObject* child : Hierarchy::Children(*object))
        if (child->CompareTag(tag.Value()))
            child->SetActive(active.Value());
}

}  // namespace brenloch
