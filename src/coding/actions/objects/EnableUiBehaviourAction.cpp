/*
 * Sets the enabled flag of the Selectable on the resolved object, once on entry or also on each
 * update. The component is looked up when first needed and kept in selectable_ for later runs.
 */
#include "src/coding/actions/objects/EnableUiBehaviourAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/Selectable.h"

namespace brenloch {

void EnableUiBehaviourAction::Reflect(engine::TypeBuilder<EnableUiBehaviourAction>& type) {
    type.Field("gameObject", &EnableUiBehaviourAction::gameObject)
        .Field("enable", &EnableUiBehaviourAction::enable)
        .Field("everyFrame", &EnableUiBehaviourAction::everyFrame);
}
ENGINE_REFLECTION(EnableUiBehaviourAction);

void EnableUiBehaviourAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void EnableUiBehaviourAction::OnUpdate() {
    Run();
}

void EnableUiBehaviourAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(gameObject);
    if (object == nullptr)
        return;
    // A lookup that found nothing is retried on the next run. The target has to resolve first:
    // without one, even a Selectable already held is left alone.
    if (selectable_ == nullptr)
        selectable_ = object->GetComponent<engine::Selectable>();
    if (selectable_ != nullptr)
        selectable_->SetEnabled(enable.Value());
}

}  // namespace brenloch
