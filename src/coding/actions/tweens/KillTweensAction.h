#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Kills the tweens of the target's transform without completing them (no finished events), then
// finishes. Without a target it stays unfinished.
class KillTweensAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(KillTweensAction);

    engine::FsmOwnerDefault gameObject;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
