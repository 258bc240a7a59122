/*
 * Ties a state machine's life to its component's callbacks. Its place on the update list waits for
 * Start: an OnEnable that runs earlier finds started_ false and adds nothing, and Start then adds
 * the machine of an active, enabled component.
 */
#include "platform/fsm/FsmComponent.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/fsm/FsmUpdateList.h"

namespace engine {

void FsmComponent::Reflect(TypeBuilder<FsmComponent>& type) {
    type.Field("fsm", &FsmComponent::fsm_).Method("SendEvent", &FsmComponent::SendEvent);
}
ENGINE_REFLECTION(FsmComponent);

void FsmComponent::Start() {
    fsm_.Start();
    started_ = true;
    if (isActiveAndEnabled())
        FsmUpdateList::Add(fsm_);
}

void FsmComponent::OnEnable() {
    if (started_)
        FsmUpdateList::Add(fsm_);
}

void FsmComponent::OnDisable() {
    FsmUpdateList::Remove(fsm_);
}

void FsmComponent::OnDestroy() {
    FsmUpdateList::Remove(fsm_);
    fsm_.Stop();
}

}  // namespace engine
