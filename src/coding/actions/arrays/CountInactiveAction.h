#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Counts the live game objects of the array that are not active in the hierarchy.
class CountInactiveAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(CountInactiveAction);

    engine::FsmArray objects;
    engine::FsmInt count;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
