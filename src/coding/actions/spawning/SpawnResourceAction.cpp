/*
 * Supplies PrefabSpawnAction with a prefab loaded by path from the resources, and declares the
 * reflected fields through the shared PrefabSpawnFields instead of listing them here.
 */
#include "src/coding/actions/spawning/SpawnResourceAction.h"

#include "platform/content/Resources.h"
#include "platform/core/object/GameObject.h"
#include "src/coding/actions/spawning/PrefabSpawnFields.h"

namespace brenloch {

void SpawnResourceAction::Reflect(engine::TypeBuilder<SpawnResourceAction>& type) {
    PrefabSpawnFields::Declare(type);
}
ENGINE_REFLECTION(SpawnResourceAction);

engine::Ref<engine::GameObject> SpawnResourceAction::LoadPrefab(const std::string& path) {
    return engine::Resources::Load<engine::GameObject>(path);
}

}  // namespace brenloch
