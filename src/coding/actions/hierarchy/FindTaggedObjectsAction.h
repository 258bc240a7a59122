#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes every active object carrying tag into objects; an unassigned array is an error.
class FindTaggedObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FindTaggedObjectsAction);

    engine::FsmString tag;
    engine::FsmArray objects;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
