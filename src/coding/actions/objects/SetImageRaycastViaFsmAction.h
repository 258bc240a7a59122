#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// For every live game object of gameObjects, sets raycastTarget of the Image on the object held by the
// game-object variable variableName of its machine fsmName; objects without that machine are skipped.
class SetImageRaycastViaFsmAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetImageRaycastViaFsmAction);

    engine::FsmArray gameObjects;
    engine::FsmString fsmName;
    engine::FsmString variableName;
    engine::FsmBool raycastTarget;

    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
