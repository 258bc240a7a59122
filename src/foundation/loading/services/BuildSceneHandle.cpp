#include "src/foundation/loading/services/BuildSceneHandle.h"

#include "platform/core/async/NextFrame.h"
#include "platform/core/scene/SceneManager.h"

namespace brenloch {

engine::Task<> BuildSceneHandle::UnloadAsync() {
    if (!scene_.isLoaded())
        co_return;
    // Null when the scene cannot be unloaded (the only loaded one); the scene manager logs why.
    const auto unload = engine::SceneManager::UnloadSceneAsync(scene_);
    while (unload != nullptr && !unload->isDone())
        co_await engine::NextFrame{};
}

}  // namespace brenloch
