#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace brenloch {

// Enables or disables the target's behaviour of the type named componentName (or, when no type has that
// name, componentName followed by "Component"); optionally every frame.
class EnableComponentByNameAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(EnableComponentByNameAction);

    engine::FsmOwnerDefault target;
    engine::FsmString componentName;
    engine::FsmBool enable;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
    engine::Ref<engine::GameObject> lastTarget_;
    std::string lastName_;
    engine::Ref<engine::Component> lastComponent_;
};

}  // namespace brenloch
