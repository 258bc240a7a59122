#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Writes the direct children of the target that are active in the hierarchy; optionally every frame.
class ActiveChildrenAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ActiveChildrenAction);

    engine::FsmOwnerDefault target;
    engine::FsmArray objects;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
