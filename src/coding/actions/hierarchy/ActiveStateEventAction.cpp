/*
 * Branches the machine on whether an object is active: one check on entry sends one of two events,
 * and then the action finishes.
 */
#include "src/coding/actions/hierarchy/ActiveStateEventAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void ActiveStateEventAction::Reflect(engine::TypeBuilder<ActiveStateEventAction>& type) {
    type.Field("target", &ActiveStateEventAction::target)
        .Field("active", &ActiveStateEventAction::active)
        .Field("inactive", &ActiveStateEventAction::inactive);
}
ENGINE_REFLECTION(ActiveStateEventAction);

void ActiveStateEventAction::Reset() {
    target = {};
    active = {};
    inactive = {};
}

void ActiveStateEventAction::OnEnter() {
    Run();
    Finish();
}

void ActiveStateEventAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    // The state in the hierarchy is tested, so an object switched on itself but under an inactive
    // parent sends inactive.
    fsm().Event(object->activeInHierarchy() ? active : inactive);
}

}  // namespace brenloch
