#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the first live game object of objects (in order) whose name is one of names, and sends found;
// otherwise stores none and sends notFound.
class FindFirstByNamesAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FindFirstByNamesAction);

    engine::FsmArray names;
    engine::FsmArray objects;
    engine::FsmGameObject result;
    engine::FsmEvent found;
    engine::FsmEvent notFound;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
