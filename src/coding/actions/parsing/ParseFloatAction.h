#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the first number of a text (invariant: a full stop before the decimals) in result, 0 when there
// is none; parsed tells whether one was read. With log on it writes the text, the value and parsed to the
// console.
class ParseFloatAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ParseFloatAction);

    engine::FsmString text;
    engine::FsmFloat result;
    bool log = false;
    bool parsed = false;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
