#pragma once

#include <string>

#include "platform/core/async/AsyncOperation.h"
#include "platform/core/scene/Scene.h"

namespace engine {

// An asynchronous scene load. Its progress reaches 0.9 once the scene is read; it activates (its objects
// are created and awake) in the scene-activation stage of a frame while allowSceneActivation is true,
// and is done after that. A load held back this way also holds back the loads started after it.
class SceneLoadOperation : public AsyncOperation {
public:
    static constexpr float kReadyProgress = 0.9f;

    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // The scene this load created; invalid until it is done, and after a load that failed.
    const Scene& scene() const { return scene_; }
    void SetScene(const Scene& scene) { scene_ = scene; }
    // The content key the scene was loaded by; empty for a scene of the build.
    const std::string& contentKey() const { return contentKey_; }
    void SetContentKey(std::string key) { contentKey_ = std::move(key); }

private:
    bool allowSceneActivation_ = true;
    Scene scene_;
    std::string contentKey_;
};

}  // namespace engine
