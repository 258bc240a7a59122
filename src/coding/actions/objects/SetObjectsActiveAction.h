#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sets every live game object of gameObjects active or inactive; with onlyIfDifferent it leaves the
// objects already in that state untouched.
class SetObjectsActiveAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetObjectsActiveAction);

    engine::FsmArray gameObjects;
    engine::FsmBool active;
    engine::FsmBool onlyIfDifferent;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
