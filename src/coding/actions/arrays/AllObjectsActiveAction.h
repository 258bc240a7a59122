#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Sends allActive when every element is a live game object active in the hierarchy (also for an empty
// array), otherwise notAll; optionally every frame.
class AllObjectsActiveAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(AllObjectsActiveAction);

    engine::FsmArray objects;
    engine::FsmEvent allActive;
    engine::FsmEvent notAll;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
