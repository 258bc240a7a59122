#pragma once

#include <memory>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/ContentJob.h"
#include "platform/content/SceneInstance.h"

namespace engine {

// An UnloadSceneAsync operation while the scene manager takes the scene's objects down. With
// auto-release, the unload handle and the load handle it was given (if any) are released once done.
class SceneUnloadJob : public ContentJob {
public:
    SceneUnloadJob(std::shared_ptr<TypedContentOperation<SceneInstance>> operation,
                   std::shared_ptr<AsyncOperation> unload, std::shared_ptr<ContentOperation> load,
                   bool autoReleaseHandle);

    bool Tick() override;

private:
    std::shared_ptr<TypedContentOperation<SceneInstance>> operation_;
    std::shared_ptr<AsyncOperation> unload_;
    std::shared_ptr<ContentOperation> load_;
    bool autoReleaseHandle_;
};

}  // namespace engine
