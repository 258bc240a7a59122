#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Splits the significant lines (trimmed, blank ones dropped) of the TMP_InputField held by field into the
// number each starts with and the rest: "3. move" gives 3 and "move"; a line without a number gives 0 and
// the whole line.
class NumberedLinesAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(NumberedLinesAction);

    engine::FsmObject field;
    engine::FsmArray numbers;
    engine::FsmArray texts;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
