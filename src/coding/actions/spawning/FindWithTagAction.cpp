/*
 * Looks up an object by tag on entry and stores the result; with everyFrame the action stays
 * active and repeats the lookup on each update, otherwise it finishes at once.
 */
#include "src/coding/actions/spawning/FindWithTagAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void FindWithTagAction::Reflect(engine::TypeBuilder<FindWithTagAction>& type) {
    type.Field("tag", &FindWithTagAction::tag)
        .Field("storeObject", &FindWithTagAction::storeObject)
        .Field("everyFrame", &FindWithTagAction::everyFrame);
}
ENGINE_REFLECTION(FindWithTagAction);

void FindWithTagAction::Reset() {
    tag = std::string();
    storeObject = {};
    everyFrame = false;
}

void FindWithTagAction::OnEnter() {
    Find();
    if (!everyFrame)
        Finish();
}

void FindWithTagAction::OnUpdate() {
    Find();
}

void FindWithTagAction::Find() {
    // The result is written even when nothing was found, so an earlier object does not linger.
    storeObject.SetValue(engine::GameObject::FindWithTag(tag.Value()));
}

}  // namespace brenloch
