#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Reads the leading spaces n of line into indent and n + 4 into nextIndent, and sends found with index set
// to the first position of levels holding n + 4, else notFound.
class IndentLevelSearchAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(IndentLevelSearchAction);

    engine::FsmString line;
    engine::FsmArray levels;
    engine::FsmEvent found;
    engine::FsmEvent notFound;
    engine::FsmInt indent;
    engine::FsmInt nextIndent;
    engine::FsmInt index;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
