#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Kills every tween of the target's image without completing it (no finished events), then finishes.
// Without a target or an image it stays unfinished.
class KillImageTweensAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(KillImageTweensAction);

    engine::FsmOwnerDefault gameObject;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
