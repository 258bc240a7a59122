/*
 * Reads the sibling index of the resolved target into the index variable, once on entry, and then
 * finishes.
 */
#include "src/coding/actions/hierarchy/SiblingIndexAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void SiblingIndexAction::Reflect(engine::TypeBuilder<SiblingIndexAction>& type) {
    type.Field("target", &SiblingIndexAction::target).Field("index", &SiblingIndexAction::index);
}
ENGINE_REFLECTION(SiblingIndexAction);

void SiblingIndexAction::Reset() {
    target = {};
    index = {};
}

void SiblingIndexAction::OnEnter() {
    Run();
    Finish();
}

void SiblingIndexAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    // Without a target, index keeps its earlier value, so a later reader can't tell a missing
    // object from an unchanged position.
    if (object == nullptr)
        return;
    index.SetValue(object->transform().GetSiblingIndex());
}

}  // namespace brenloch
