#pragma once

#include <memory>
#include <variant>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/BundleDownload.h"
#include "platform/content/ContentJob.h"

namespace engine {

// A DownloadDependenciesAsync operation while its bundle downloads: its percent and download status
// follow the bytes that have arrived.
class DownloadJob : public ContentJob {
public:
    DownloadJob(std::shared_ptr<TypedContentOperation<std::monostate>> operation,
                std::shared_ptr<BundleDownload> download, bool autoReleaseHandle);

    bool Tick() override;

private:
    std::shared_ptr<TypedContentOperation<std::monostate>> operation_;
    std::shared_ptr<BundleDownload> download_;
    bool autoReleaseHandle_;
};

}  // namespace engine
