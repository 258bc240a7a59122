#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the first of the target and its active descendants (depth first) named childName, or none;
// optionally every frame.
class FindChildByNameAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FindChildByNameAction);

    engine::FsmOwnerDefault target;
    engine::FsmString childName;
    engine::FsmGameObject store;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
