#include "platform/content/SceneInstance.h"

namespace engine {

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const {
    if (activation_ != nullptr)
        return activation_;
    auto done = std::make_shared<AsyncOperation>();
    done->Complete();
    return done;
}

}  // namespace engine
