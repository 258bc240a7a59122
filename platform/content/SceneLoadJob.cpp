/*
 * Moves a scene load through two stages, polled by Tick: first the bundle's download, then the
 * scene manager's load of the document read from that bundle. The caller watches operation_, while
 * load_ does the work beneath it and exists only from the second stage on. A std::exception from
 * either stage fails operation_ and ends the job.
 */
#include "platform/content/SceneLoadJob.h"

#include <algorithm>

#include "platform/content/BundleFile.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/app/Debug.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"

namespace engine {

SceneLoadJob::SceneLoadJob(std::shared_ptr<TypedContentOperation<SceneInstance>> operation, Request request,
                           ContentSceneEntry scene, BundleEntry bundle,
                           std::shared_ptr<BundleDownload> download)
    : operation_(std::move(operation)),
      request_(std::move(request)),
      scene_(std::move(scene)),
      bundle_(std::move(bundle)),
      download_(std::move(download)) {
    // With nothing to download, the status reads as done before the first Tick.
    if (download_ == nullptr)
        operation_->SetDownloadStatus({.isDone = true});
}

bool SceneLoadJob::Tick() {
    try {
        if (FollowDownload())
            return false;
        // FollowDownload may just have failed the operation; ending here keeps a scene load from
        // starting without its bundle.
        if (operation_->isDone())
            return true;
        if (load_ == nullptr)
            StartSceneLoad();
        return FollowSceneLoad();
    } catch (const std::exception&) {
        operation_->Fail(std::current_exception());
        return true;
    }
}

bool SceneLoadJob::FollowDownload() {
    if (download_ == nullptr)
        return false;
    const DownloadStatus status = download_->status();
    operation_->SetDownloadStatus(status);
    operation_->SetProgress(status.Percent() * kDownloadShare);
    if (!download_->isDone())
        return true;
    if (download_->error() != nullptr)
        operation_->Fail(download_->error());
    // Dropping the download makes later Ticks skip this stage, so they no longer set the progress
    // back to the download's share.
    download_.reset();
    return false;
}

void SceneLoadJob::StartSceneLoad() {
    const std::string bytes = ContentSystem::Get().ReadBundle(bundle_);
    auto document = BundleFile::SceneDocument(bytes, bundle_.name, scene_.path);
    const SceneEntry entry{
        .name = SceneCatalog::SceneNameFromPath(scene_.path), .path = scene_.path, .inBuild = false};
    load_ = SceneManager::LoadSceneAsync(entry, std::move(document), request_.mode);
    load_->SetPriority(operation_->priority());
    load_->SetAllowSceneActivation(request_.activateOnLoad);
    load_->SetContentKey(request_.key);
    load_->completed().Add([](AsyncOperation& done) {
        const auto& load = static_cast<SceneLoadOperation&>(done);
        Debug::Log("Content scene activated: '" + load.contentKey() + "' as scene '" + load.scene().name() +
                   "'");
    });
    // The result shares load_, so ActivateAsync on it reaches this same load.
    operation_->result = SceneInstance(load_);
}

bool SceneLoadJob::FollowSceneLoad() {
    // Progress never falls here: after a download, a load at 0.3 gives max(0.8, min(0.3, 0.9)) =
    // 0.8.
    operation_->SetProgress(
        std::max(operation_->progress(), std::min(load_->progress(), SceneLoadOperation::kReadyProgress)));
    const bool over =
        request_.activateOnLoad ? load_->isDone() : load_->progress() >= SceneLoadOperation::kReadyProgress;
    if (over)
        operation_->Succeed();
    return over;
}

}  // namespace engine
