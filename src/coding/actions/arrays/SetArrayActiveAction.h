#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sets every live game object of the array active or inactive.
class SetArrayActiveAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetArrayActiveAction);

    engine::FsmArray objects;
    engine::FsmBool active;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
