#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends found when an element of texts equals value exactly, otherwise notFound.
class ValueInArrayEventAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ValueInArrayEventAction);

    engine::FsmString value;
    engine::FsmArray texts;
    engine::FsmEvent notFound;
    engine::FsmEvent found;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
