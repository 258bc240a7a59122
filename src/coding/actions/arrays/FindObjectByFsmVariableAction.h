#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class FsmComponent;
class GameObject;
}  // namespace engine

namespace brenloch {

// Stores the last element of objects whose machine fsmName holds compare in its game-object variable
// variableName; without a match store keeps its value. Elements without a machine are skipped. Optionally
// every frame.
class FindObjectByFsmVariableAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FindObjectByFsmVariableAction);

    engine::FsmArray objects;
    engine::FsmString fsmName;
    engine::FsmString variableName;
    engine::FsmGameObject compare;
    engine::FsmGameObject store;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
    engine::Ref<engine::FsmComponent> MachineOf(const engine::Ref<engine::GameObject>& object);

    engine::Ref<engine::GameObject> lastObject_;
    std::string lastName_;
    engine::Ref<engine::FsmComponent> lastMachine_;
};

}  // namespace brenloch
