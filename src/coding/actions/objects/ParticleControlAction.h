#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Plays the target's particle system, or stops it and, with clear, removes its particles; nothing
// without a target or a particle system.
class ParticleControlAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ParticleControlAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmBool play;
    engine::FsmBool clear;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply();
};

}  // namespace brenloch
