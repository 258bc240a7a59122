#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores a random point within radius of the target's position.
class RandomPointInSphereAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(RandomPointInSphereAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmFloat radius;
    engine::FsmVector3 store;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
