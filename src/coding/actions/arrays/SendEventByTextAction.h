#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends the event named by the first element of texts that equals value (ignoring case unless
// caseSensitive), as the element spells it; without one, notFound.
class SendEventByTextAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SendEventByTextAction);

    engine::FsmString value;
    engine::FsmArray texts;
    engine::FsmEvent notFound;
    engine::FsmBool caseSensitive;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
