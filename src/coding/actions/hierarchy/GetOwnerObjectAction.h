#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the target object when there is one.
class GetOwnerObjectAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GetOwnerObjectAction);

    engine::FsmOwnerDefault target;
    engine::FsmGameObject store;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
