#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Makes every live game object of gameObjects a child of parent, keeping world positions when
// worldPositionStays.
class ParentObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ParentObjectsAction);

    engine::FsmArray gameObjects;
    engine::FsmGameObject parent;
    engine::FsmBool worldPositionStays;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
