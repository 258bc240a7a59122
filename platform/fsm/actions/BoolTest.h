#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {

// Sends isTrue or isFalse by the value of boolVariable (a none event is not sent). Without everyFrame
// it tests once on entry and finishes; with it, it tests again every frame.
class BoolTest : public FsmStateAction {
public:
    ENGINE_REFLECTED(BoolTest);

    FsmBool boolVariable;
    FsmEvent isTrue;
    FsmEvent isFalse;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Test();
};

}  // namespace engine
