#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the first position of object in the array, -1 when it is not there or none; optionally every
// frame.
class IndexOfObjectAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(IndexOfObjectAction);

    engine::FsmArray objects;
    engine::FsmGameObject object;
    engine::FsmInt index;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
