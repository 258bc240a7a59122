/*
 * Ends an operation with success or an error; calls on one that is already done change nothing.
 */
#include "platform/content/ContentOperation.h"

namespace engine {

void ContentOperation::Succeed() {
    if (isDone())
        return;
    // Set before Complete, so that whatever completion sets off finds the outcome in place.
    status_ = AsyncOperationStatus::Succeeded;
    Complete();
}

void ContentOperation::Fail(std::exception_ptr error) {
    if (isDone())
        return;
    status_ = AsyncOperationStatus::Failed;
    exception_ = std::move(error);
    Complete();
}

}  // namespace engine
