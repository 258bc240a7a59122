#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/ResourceLocation.h"
#include "platform/content/SceneInstance.h"
#include "platform/core/object/Ref.h"
#include "platform/core/scene/LoadSceneMode.h"

namespace engine {

class GameObject;

// The content system over the content folder's catalogue: scenes and prefabs by key, grouped in bundles that
// are local or downloaded from the content server into a cache in the data folder. Every operation returns at
// once; handles complete on the main thread through the frame loop. Failures are a Failed status with an
// OperationException, never a throw.
class Addressables {
public:
    // Bytes still to download for the key's bundle (0 when local or cached).
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(std::string_view key);
    static AsyncOperationHandle<std::monostate> DownloadDependenciesAsync(std::string_view key,
                                                                          bool autoReleaseHandle = false);
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::string_view key,
                                                              LoadSceneMode mode = LoadSceneMode::Single,
                                                              bool activateOnLoad = true, int priority = 100);
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const SceneInstance& scene,
                                                                bool autoReleaseHandle = true);
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(
        const AsyncOperationHandle<SceneInstance>& handle, bool autoReleaseHandle = true);
    static void Release(const AsyncOperationHandleBase& handle);

    // The locations of the key's assets of that type ("Scene", "GameObject"); none for a key the
    // catalogue does not have. Done at once.
    static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
        std::string_view key, std::string_view type);
    // The asset of the key; see the specialisations.
    template <class T>
    static AsyncOperationHandle<Ref<T>> LoadAssetAsync(std::string_view key);
};

// The prefab of the key as its dormant object (see PrefabObjects), read once until the engine resets;
// loads of it share that object and Instantiate clones it. A local prefab is done at once; a remote one
// downloads its bundle first. An unknown key or a prefab that cannot be read fails the handle.
template <>
AsyncOperationHandle<Ref<GameObject>> Addressables::LoadAssetAsync<GameObject>(std::string_view key);

}  // namespace engine
