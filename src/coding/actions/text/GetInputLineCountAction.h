#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the number of laid-out lines (wrapped lines counted) of the text-mesh input field on
// inputObject. Without a lineCount to store into it does nothing.
class GetInputLineCountAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GetInputLineCountAction);

    engine::FsmGameObject inputObject;
    engine::FsmInt lineCount;

    void Reset() override;
    void OnEnter() override;

private:
    void Count();
};

}  // namespace brenloch
