#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes the words and the whole numbers of the line at lineIndex of the target's TMP_InputField, in
// order; an index outside the lines writes nothing. A digit run too long for a whole number is no number.
class LineMatchListsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LineMatchListsAction);

    engine::FsmOwnerDefault target;
    engine::FsmInt lineIndex;
    engine::FsmArray words;
    engine::FsmArray numbers;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
