/*
 * Lets callers wait for a content operation, either by driving it to its end now or through a
 * condition to await.
 */
#include "platform/content/AsyncOperationHandle.h"

#include "platform/content/ContentSystem.h"
#include "platform/core/app/Debug.h"

namespace engine {

bool AsyncOperationHandleBase::WaitForCompletion() const {
    if (operation_ == nullptr || operation_->isDone())
        return operation_ != nullptr;
    if (ContentSystem::Get().Complete(*operation_))
        return true;
    Debug::LogError("WaitForCompletion: this content operation completes over frames; it is left running");
    return false;
}

WaitCondition AsyncOperationHandleBase::condition() const {
    // Without an operation nothing could ever become done, so the waiter resumes next frame.
    if (operation_ == nullptr)
        return WaitCondition::NextFrame();
    return operation_->condition();
}

}  // namespace engine
