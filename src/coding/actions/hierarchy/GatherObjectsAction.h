#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes the objects below root (not root itself, depth first, inactive ones looked at) that are active in
// the hierarchy and, when tag is set and not empty, carry it; without a root the whole scene is searched.
// Optionally every frame.
class GatherObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GatherObjectsAction);

    engine::FsmOwnerDefault root;
    engine::FsmString tag;
    engine::FsmArray objects;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
