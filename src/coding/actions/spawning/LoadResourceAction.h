#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the resources prefab at path itself (no instance is made) in storeObject, which is cleared
// first; with log it reports what it did.
class LoadResourceAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LoadResourceAction);

    engine::FsmString path;
    engine::FsmGameObject storeObject;
    engine::FsmBool log;

    void Reset() override;
    void OnEnter() override;

private:
    void Load();
};

}  // namespace brenloch
