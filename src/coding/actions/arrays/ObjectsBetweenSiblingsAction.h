#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes to result the live game objects of the array whose sibling index lies strictly between low and
// high, in array order.
class ObjectsBetweenSiblingsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ObjectsBetweenSiblingsAction);

    engine::FsmArray objects;
    engine::FsmInt low;
    engine::FsmInt high;
    engine::FsmArray result;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
