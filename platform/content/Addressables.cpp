#include "platform/content/Addressables.h"

#include <string>

#include "platform/content/ContentError.h"

namespace engine {

// Placeholder until the catalogue-backed implementation lands: every operation fails at once.
namespace {

template <class TResult>
AsyncOperationHandle<TResult> Failed(std::string_view key) {
    auto operation = std::make_shared<TypedContentOperation<TResult>>();
    operation->Fail(std::make_exception_ptr(ContentError("no content entry '" + std::string(key) + "'")));
    return AsyncOperationHandle<TResult>(operation);
}

}  // namespace

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(std::string_view key) {
    return Failed<std::int64_t>(key);
}

AsyncOperationHandle<std::monostate> Addressables::DownloadDependenciesAsync(std::string_view key, bool) {
    return Failed<std::monostate>(key);
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(std::string_view key, LoadSceneMode, bool, int) {
    return Failed<SceneInstance>(key);
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(const SceneInstance& scene, bool) {
    return Failed<SceneInstance>(scene.Scene().name());
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                                   bool autoReleaseHandle) {
    return UnloadSceneAsync(handle.Result(), autoReleaseHandle);
}

void Addressables::Release(const AsyncOperationHandleBase& handle) {
    if (handle.operation() != nullptr)
        handle.operation()->Release();
}

}  // namespace engine
