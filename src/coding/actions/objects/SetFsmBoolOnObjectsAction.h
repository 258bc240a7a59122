#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sets the bool variable variableName of a machine of every live game object of gameObjects: the machine
// named fsmName, else (or for an empty name) the object's first. A machine without the variable is warned
// about. Optionally every frame.
class SetFsmBoolOnObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetFsmBoolOnObjectsAction);

    engine::FsmArray gameObjects;
    engine::FsmString fsmName;
    engine::FsmString variableName;
    engine::FsmBool value;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
