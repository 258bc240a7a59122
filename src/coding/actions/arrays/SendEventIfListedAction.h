#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends the event named value when an element of texts equals it; an empty value sends nothing. Optionally
// every frame.
class SendEventIfListedAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SendEventIfListedAction);

    engine::FsmString value;
    engine::FsmArray texts;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
