/*
 * Reads the size of the target's box collider into an FSM variable on entering the state and again
 * on each update.
 */
#include "src/coding/actions/hierarchy/BoxColliderSizeAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/physics/colliders/BoxCollider.h"

namespace brenloch {

void BoxColliderSizeAction::Reflect(engine::TypeBuilder<BoxColliderSizeAction>& type) {
    type.Field("target", &BoxColliderSizeAction::target).Field("size", &BoxColliderSizeAction::size);
}
ENGINE_REFLECTION(BoxColliderSizeAction);

void BoxColliderSizeAction::Reset() {
    target = {};
    size = {};
}

void BoxColliderSizeAction::OnEnter() {
    Run();
}

void BoxColliderSizeAction::OnUpdate() {
    Run();
}

void BoxColliderSizeAction::Run() {
    // Target and collider are looked up afresh on each run, so a collider added later is picked
    // up; while either is missing, size keeps its last value.
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    if (const engine::Ref<engine::BoxCollider> box = object->GetComponent<engine::BoxCollider>())
        size.SetValue(box->size());
}

}  // namespace brenloch
