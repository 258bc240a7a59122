#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores an active object with the tag, or none when there is none.
class FindWithTagAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FindWithTagAction);

    engine::FsmString tag;
    engine::FsmGameObject storeObject;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Find();
};

}  // namespace brenloch
