#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Collects the whole numbers of every significant line of the TMP_InputField held by field, and each line
// without its numbers (trimmed, when not empty) as words.
class NumbersAndWordsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(NumbersAndWordsAction);

    engine::FsmObject field;
    engine::FsmArray numbers;
    engine::FsmArray words;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
