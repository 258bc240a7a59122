#pragma once

#include <memory>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/BundleDownload.h"
#include "platform/content/ContentJob.h"
#include "platform/content/ContentSceneEntry.h"
#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;

// A LoadAssetAsync<GameObject> operation: it waits for its bundle's download when one is needed
// (progress up to 0.8), then gives the prefab's dormant object. WaitForCompletion may run it to its
// end within the call.
class PrefabLoadJob : public ContentJob {
public:
    static constexpr float kDownloadShare = 0.8f;

    PrefabLoadJob(std::shared_ptr<TypedContentOperation<Ref<GameObject>>> operation, ContentSceneEntry prefab,
                  std::shared_ptr<BundleDownload> download);

    bool Tick() override;
    bool CompletesAtOnce(const ContentOperation& operation) const override {
        return &operation == operation_.get();
    }

private:
    std::shared_ptr<TypedContentOperation<Ref<GameObject>>> operation_;
    ContentSceneEntry prefab_;
    std::shared_ptr<BundleDownload> download_;
};

}  // namespace engine
