/*
 * Runs the spawning steps shared by the derived actions, which supply only the loading of the
 * prefab and the error text. Spawn builds the path, loads, chooses the place, instantiates,
 * parents and stores, in that order, all during entry.
 */
#include "src/coding/actions/spawning/PrefabSpawnAction.h"

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "src/coding/actions/spawning/PrefabPath.h"

namespace brenloch {

void PrefabSpawnAction::Reset() {
    prefabName = std::string();
    folder = std::string();
    position = engine::Vector3::zero();
    rotation = engine::Vector3::zero();
    parent = {};
    spawnPoint = {};
    storeObject = {};
}

void PrefabSpawnAction::OnEnter() {
    Spawn();
    Finish();
}

void PrefabSpawnAction::Spawn() {
    const std::string name = prefabName.Value();
    if (name.empty()) {
        LogError("no prefab name to spawn");
        // Both error returns leave storeObject with its earlier value.
        return;
    }
    const std::string path = PrefabPath::Join(folder.Value(), name);
    const engine::Ref<engine::GameObject> prefab = LoadPrefab(path);
    if (prefab == nullptr) {
        LogError(missingError() + path);
        return;
    }
    engine::Vector3 place = position.Value();
    engine::Quaternion turn = engine::Quaternion::Euler(rotation.Value());
    // A spawn point replaces position and rotation together; the two settings are not added to it
    // as offsets.
    if (const engine::Ref<engine::GameObject> point = spawnPoint.Value()) {
        place = point->transform().position();
        turn = point->transform().rotation();
    }
    const engine::Ref<engine::GameObject> instance = engine::Object::Instantiate(*prefab, place, turn);
    // The spawn bounds may refuse the copy; what is stored then is nothing.
    const engine::Ref<engine::GameObject> holder = parent.Value();
    // Parenting follows instantiation and keeps the world place, so position and rotation are
    // world values even under a moved or turned parent.
    if (instance != nullptr && holder != nullptr)
        instance->transform().SetParent(&holder->transform(), true);
    storeObject.SetValue(instance);
}

}  // namespace brenloch
