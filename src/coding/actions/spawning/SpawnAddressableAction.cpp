/*
 * Supplies prefabs by addressable path and keeps each one loaded in a cache shared by all
 * instances of the action. A request goes from the cache to a location check and only then to the
 * load itself. Both asynchronous operations are waited for, so the caller blocks until the result
 * is known.
 */
#include "src/coding/actions/spawning/SpawnAddressableAction.h"

#include <map>

#include "platform/content/Addressables.h"
#include "platform/content/ContentSceneEntry.h"
#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/object/GameObject.h"
#include "src/coding/actions/spawning/PrefabSpawnFields.h"

namespace brenloch {

namespace {

using PrefabMap = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

// The prefabs loaded so far by path, for the whole run; an engine reset empties it.
PrefabMap& PrefabCache() {
    static engine::ClearedOnReset<PrefabMap> prefabs;
    return *prefabs;
}

bool HasPrefabLocation(const std::string& path) {
    const auto locations =
        engine::Addressables::LoadResourceLocationsAsync(path, engine::ContentSceneEntry::kPrefabType);
    locations.WaitForCompletion();
    // The result is read before Release gives the handle up.
    const bool found = !locations.Result().empty();
    engine::Addressables::Release(locations);
    return found;
}

}  // namespace

void SpawnAddressableAction::Reflect(engine::TypeBuilder<SpawnAddressableAction>& type) {
    PrefabSpawnFields::Declare(type);
}
ENGINE_REFLECTION(SpawnAddressableAction);

engine::Ref<engine::GameObject> SpawnAddressableAction::LoadAddressablePrefab(const std::string& path) {
    // Indexing adds a null entry for a new path, and the reference lets the load fill it in place.
    // A failed path stays null and is looked up again next time.
    engine::Ref<engine::GameObject>& cached = PrefabCache()[path];
    if (cached != nullptr)
        return cached;
    if (!HasPrefabLocation(path))
        return nullptr;
    const auto load = engine::Addressables::LoadAssetAsync<engine::GameObject>(path);
    // A successful handle is not released, which keeps the cached prefab loaded; a failed one is
    // released at once.
    if (load.WaitForCompletion() != nullptr && load.Status() == engine::AsyncOperationStatus::Succeeded)
        cached = load.Result();
    else
        engine::Addressables::Release(load);
    return cached;
}

}  // namespace brenloch
