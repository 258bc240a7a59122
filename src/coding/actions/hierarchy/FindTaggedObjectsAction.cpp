/*
 * Collects the objects that carry a tag into an FSM array, once on entering the state. The search
 * covers the scene rather than a target's hierarchy, so the action has no target field.
 */
#include "src/coding/actions/hierarchy/FindTaggedObjectsAction.h"

#include <string_view>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

namespace {

constexpr std::string_view kMissingArrayError = "no objects array set";

}  // namespace

void FindTaggedObjectsAction::Reflect(engine::TypeBuilder<FindTaggedObjectsAction>& type) {
    type.Field("tag", &FindTaggedObjectsAction::tag).Field("objects", &FindTaggedObjectsAction::objects);
}
ENGINE_REFLECTION(FindTaggedObjectsAction);

void FindTaggedObjectsAction::Reset() {
    tag = engine::FsmString(std::string(ActionTags::kDefaultTag));
    objects = {};
}

void FindTaggedObjectsAction::OnEnter() {
    Run();
    Finish();
}

void FindTaggedObjectsAction::Run() {
    // Checked before the search because there would be nowhere to put the result. OnEnter still
    // finishes the action after the error.
    if (objects.IsNone()) {
        LogError(kMissingArrayError);
        return;
    }
    ArrayValues::WriteObjects(objects, engine::GameObject::FindGameObjectsWithTag(tag.Value()));
}

}  // namespace brenloch
