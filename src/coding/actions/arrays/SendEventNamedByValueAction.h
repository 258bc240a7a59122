#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends the event named by the first element of texts equal to value; nothing when none is.
class SendEventNamedByValueAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SendEventNamedByValueAction);

    engine::FsmString value;
    engine::FsmArray texts;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
