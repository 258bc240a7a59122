#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends equal when the two arrays hold the same set of texts (duplicates collapse; a none element and any
// element that is no text count as the empty text), ignoring case when ignoreCase is on; otherwise, or
// when either array is none, different.
class CompareArraysAsSetsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(CompareArraysAsSetsAction);

    engine::FsmArray first;
    engine::FsmArray second;
    engine::FsmBool ignoreCase;
    engine::FsmEvent equal;
    engine::FsmEvent different;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
