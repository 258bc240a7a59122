/*
 * Polls one prefab load to its end: each Tick copies the download's state into the operation, and
 * once the download is over that same Tick loads the prefab and settles the operation.
 */
#include "platform/content/PrefabLoadJob.h"

#include <utility>

#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/object/GameObject.h"

namespace engine {

PrefabLoadJob::PrefabLoadJob(std::shared_ptr<TypedContentOperation<Ref<GameObject>>> operation,
                             ContentSceneEntry prefab, std::shared_ptr<BundleDownload> download)
    : operation_(std::move(operation)), prefab_(std::move(prefab)), download_(std::move(download)) {}

bool PrefabLoadJob::Tick() {
    if (download_ != nullptr) {
        const DownloadStatus status = download_->status();
        operation_->SetDownloadStatus(status);
        // A download that is half done shows as 0.8 * 0.5 = 0.4.
        operation_->SetProgress(kDownloadShare * status.Percent());
        if (!download_->isDone())
            return false;
        if (download_->error() != nullptr) {
            operation_->Fail(download_->error());
            return true;
        }
    }
    try {
        // Stored before Succeed, so that whoever sees the operation finished finds the object in
        // place.
        operation_->result = ContentSystem::Get().LoadPrefab(prefab_);
        operation_->SetProgress(1.0f);
        operation_->Succeed();
    } catch (const ContentError&) {
        operation_->Fail(std::current_exception());
    }
    return true;
}

}  // namespace engine
