#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes the siblings after the target that carry tag, in order; a root target gives an empty array.
class LaterSiblingsWithTagAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LaterSiblingsWithTagAction);

    engine::FsmOwnerDefault target;
    engine::FsmString tag;
    engine::FsmArray objects;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
