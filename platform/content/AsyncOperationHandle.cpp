#include "platform/content/AsyncOperationHandle.h"

namespace engine {

WaitCondition AsyncOperationHandleBase::condition() const {
    if (operation_ == nullptr)
        return WaitCondition::NextFrame();
    return operation_->condition();
}

}  // namespace engine
