#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Deactivates every live game object of gameObjects; optionally every frame.
class DeactivateObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DeactivateObjectsAction);

    engine::FsmArray gameObjects;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
