/*
 * Waits for the scene manager's unload, then marks the operation as succeeded and, if asked to,
 * releases both handles.
 */
#include "platform/content/SceneUnloadJob.h"

namespace engine {

SceneUnloadJob::SceneUnloadJob(std::shared_ptr<TypedContentOperation<SceneInstance>> operation,
                               std::shared_ptr<AsyncOperation> unload, std::shared_ptr<ContentOperation> load,
                               bool autoReleaseHandle)
    : operation_(std::move(operation)),
      unload_(std::move(unload)),
      load_(std::move(load)),
      autoReleaseHandle_(autoReleaseHandle) {}

bool SceneUnloadJob::Tick() {
    if (!unload_->isDone())
        return false;
    operation_->Succeed();
    if (autoReleaseHandle_) {
        // Comes after Succeed, so the operation is settled before its handle is released.
        operation_->Release();
        if (load_ != nullptr)
            load_->Release();
    }
    return true;
}

}  // namespace engine
