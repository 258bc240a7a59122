#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes the target and every object below it (inactive ones included, depth first) that carries tag.
class TaggedDescendantsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(TaggedDescendantsAction);

    engine::FsmOwnerDefault target;
    engine::FsmString tag;
    engine::FsmArray objects;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
