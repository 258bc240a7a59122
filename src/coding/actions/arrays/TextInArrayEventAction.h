#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends found when an element of texts equals value (ignoring case unless caseSensitive), otherwise
// notFound.
class TextInArrayEventAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(TextInArrayEventAction);

    engine::FsmString value;
    engine::FsmArray texts;
    engine::FsmEvent found;
    engine::FsmEvent notFound;
    engine::FsmBool caseSensitive;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
