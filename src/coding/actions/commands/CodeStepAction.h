#pragma once

#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Steps a program one line at a time: from currentLine it computes nextLine, the next line to run,
// going round counted loops ("repeat N times:" headers and bodies indented below them). It finishes on
// entry. Open loops are kept from one step to the next; a step from line 0 starts afresh. When the
// bodies of several loops end on the same line, each of them that has rounds left is taken: the
// innermost with rounds left starts its next round, the finished ones inside it close. A negative
// currentLine steps to line 0.
class CodeStepAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(CodeStepAction);

    engine::FsmString code;
    engine::FsmInt currentLine;
    engine::FsmInt nextLine;

    void Reset() override;
    void OnEnter() override;

    // The next line after `current` in `program` (the step OnEnter takes).
    int Step(const std::string& program, int current);

private:
    struct OpenLoop {
        int remaining;
        int firstBodyLine;
    };

    int AfterBodyLine(const std::vector<std::string>& lines, int current);

    std::vector<OpenLoop> loops_;
};

}  // namespace brenloch
