#include "platform/fsm/FsmComponent.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace engine {

void FsmComponent::Reflect(TypeBuilder<FsmComponent>& type) {
    type.Field("fsm", &FsmComponent::fsm_).Method("SendEvent", &FsmComponent::SendEvent);
}
ENGINE_REFLECTION(FsmComponent);

void FsmComponent::Start() {
    fsm_.Start();
}

void FsmComponent::Update() {
    fsm_.Update();
}

void FsmComponent::OnDestroy() {
    fsm_.Stop();
}

}  // namespace engine
