#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes every object below the target (inactive ones included, depth first, never the target itself) that
// carries tag.
class TaggedDescendantsBelowAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(TaggedDescendantsBelowAction);

    engine::FsmOwnerDefault target;
    engine::FsmString tag;
    engine::FsmArray objects;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
