#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Spawns the resources prefab named by the chosen option of a text-mesh dropdown, in folder (taken as
// it stands): at position and the Euler rotation, or under parent at them as local values. The
// instance goes into storeObject; without a storeObject nothing is spawned.
class SpawnDropdownChoiceAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SpawnDropdownChoiceAction);

    static constexpr const char* kDefaultPrefabFolder = "Prefabs";

    engine::FsmObject dropdown;
    engine::FsmString folder;
    engine::FsmGameObject parent;
    engine::FsmVector3 position;
    engine::FsmVector3 rotation;
    engine::FsmGameObject storeObject;

    void Reset() override;
    void OnEnter() override;

private:
    void Spawn();
};

}  // namespace brenloch
