#pragma once

#include <exception>

#include "platform/content/AsyncOperationStatus.h"
#include "platform/content/DownloadStatus.h"
#include "platform/core/async/AsyncOperation.h"

namespace engine {

// Shared state of one content operation. It completes on the main thread from the frame loop;
// progress() is its PercentComplete.
class ContentOperation : public AsyncOperation {
public:
    AsyncOperationStatus status() const { return status_; }
    std::exception_ptr operationException() const { return exception_; }
    const DownloadStatus& downloadStatus() const { return downloadStatus_; }
    bool released() const { return released_; }

    void SetDownloadStatus(const DownloadStatus& status) { downloadStatus_ = status; }
    void Succeed();
    void Fail(std::exception_ptr error);
    void Release() { released_ = true; }

private:
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::exception_ptr exception_;
    DownloadStatus downloadStatus_;
    bool released_ = false;
};

}  // namespace engine
