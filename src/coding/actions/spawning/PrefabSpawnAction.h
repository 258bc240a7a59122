#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Base of the actions that create one instance of a prefab named by folder and name: at position and
// the Euler rotation (or at spawnPoint's place when it holds an object), under parent keeping that
// world place when parent holds an object, stored in storeObject. An empty name or a missing prefab is
// logged as the action's error. It finishes on entry.
class PrefabSpawnAction : public engine::FsmStateAction {
public:
    engine::FsmString prefabName;
    engine::FsmString folder;
    engine::FsmVector3 position;
    engine::FsmVector3 rotation;
    engine::FsmGameObject parent;
    engine::FsmGameObject spawnPoint;
    engine::FsmGameObject storeObject;

    void Reset() override;
    void OnEnter() override;

protected:
    // The prefab at the path; none when it is missing.
    virtual engine::Ref<engine::GameObject> LoadPrefab(const std::string& path) = 0;
    // The error logged, followed by the path, when the prefab is missing.
    virtual const char* missingError() const = 0;

private:
    void Spawn();
};

}  // namespace brenloch
