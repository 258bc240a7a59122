#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the first element of numbers in first and sets reset to 0; an empty array sends empty. A first
// element that is no whole number warns and sends empty.
class TakeFirstIntAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(TakeFirstIntAction);

    engine::FsmArray numbers;
    engine::FsmInt first;
    engine::FsmInt reset;
    engine::FsmEvent empty;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
