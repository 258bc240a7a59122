#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sets the direct children of the target that carry tag active or inactive; optionally every frame.
class SetTaggedChildrenActiveAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetTaggedChildrenActiveAction);

    engine::FsmOwnerDefault target;
    engine::FsmString tag;
    engine::FsmBool active;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
