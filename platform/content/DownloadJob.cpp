/*
 * Mirrors a shared download's progress into its operation at each tick and, once the download is
 * done, ends the operation with the same outcome.
 */
#include "platform/content/DownloadJob.h"

namespace engine {

DownloadJob::DownloadJob(std::shared_ptr<TypedContentOperation<std::monostate>> operation,
                         std::shared_ptr<BundleDownload> download, bool autoReleaseHandle)
    : operation_(std::move(operation)),
      download_(std::move(download)),
      autoReleaseHandle_(autoReleaseHandle) {}

bool DownloadJob::Tick() {
    const DownloadStatus status = download_->status();
    // Passed on before the done check, so the operation completes with the download's final byte
    // counts.
    operation_->SetDownloadStatus(status);
    operation_->SetProgress(status.Percent());
    if (!download_->isDone())
        return false;
    if (download_->error() != nullptr) {
        operation_->Fail(download_->error());
    } else {
        operation_->Succeed();
    }
    // Applies after failure as well as success.
    if (autoReleaseHandle_)
        operation_->Release();
    return true;
}

}  // namespace engine
