#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class Selectable;
}  // namespace engine

namespace brenloch {

// Enables or disables the Selectable (button, slider, input field...) of the object; the first one found
// is kept even when gameObject later names another object, until it is destroyed. Optionally every frame.
class EnableUiBehaviourAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(EnableUiBehaviourAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmBool enable;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
    engine::Ref<engine::Selectable> selectable_;
};

}  // namespace brenloch
