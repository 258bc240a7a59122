#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Empties the array; with destroy on it first destroys every live game object in it (a deferred destroy).
class DestroyArrayObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DestroyArrayObjectsAction);

    engine::FsmArray objects;
    engine::FsmBool destroy;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
