#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/SceneInstance.h"
#include "platform/core/scene/LoadSceneMode.h"

namespace engine {

// The content system over the content folder's catalogue: scenes by key, grouped in bundles that are
// local or downloaded from the content server into a cache in the data folder. Every operation
// returns at once; handles complete on the main thread through the frame loop. Failures are
// a Failed status with an OperationException, never a throw.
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
};

}  // namespace engine
