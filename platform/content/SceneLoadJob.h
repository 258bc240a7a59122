#pragma once

#include <memory>
#include <string>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/BundleDownload.h"
#include "platform/content/ContentJob.h"
#include "platform/content/ContentSceneEntry.h"
#include "platform/content/SceneInstance.h"
#include "platform/core/scene/LoadSceneMode.h"
#include "platform/core/scene/SceneLoadOperation.h"

namespace engine {

// A LoadSceneAsync operation: it waits for its bundle's download when one is needed (progress up to
// 0.8), then hands the scene's document to the scene manager (0.9 once it is read). With activation
// on load it is done once the scene is active; held back, it is done when the scene is ready, and
// the SceneInstance's ActivateAsync lets the scene manager activate it.
class SceneLoadJob : public ContentJob {
public:
    struct Request {
        std::string key;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool activateOnLoad = true;
    };

    static constexpr float kDownloadShare = 0.8f;

    SceneLoadJob(std::shared_ptr<TypedContentOperation<SceneInstance>> operation, Request request,
                 ContentSceneEntry scene, BundleEntry bundle, std::shared_ptr<BundleDownload> download);

    bool Tick() override;

private:
    // False once the download (if any) is over.
    bool FollowDownload();
    // Throws ContentError when the bundle or its scene cannot be read.
    void StartSceneLoad();
    bool FollowSceneLoad();

    std::shared_ptr<TypedContentOperation<SceneInstance>> operation_;
    Request request_;
    ContentSceneEntry scene_;
    BundleEntry bundle_;
    std::shared_ptr<BundleDownload> download_;
    std::shared_ptr<SceneLoadOperation> load_;
};

}  // namespace engine
