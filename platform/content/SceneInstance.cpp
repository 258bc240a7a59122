/*
 * Forwards to the shared scene load, or answers with defaults when there is none.
 */
#include "platform/content/SceneInstance.h"

namespace engine {

const engine::Scene& SceneInstance::Scene() const {
    // Static, because the returned reference must outlive the call.
    static const engine::Scene none;
    return load_ != nullptr ? load_->scene() : none;
}

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const {
    if (load_ != nullptr) {
        load_->SetAllowSceneActivation(true);
        return load_;
    }
    auto done = std::make_shared<AsyncOperation>();
    done->Complete();
    return done;
}

}  // namespace engine
