/*
 * Unloads the scene by checking the unload operation once a frame; when the scene is no longer
 * loaded, it returns at once.
 */
#include "src/foundation/loading/services/AddressableSceneHandle.h"

#include "platform/content/Addressables.h"
#include "platform/core/async/NextFrame.h"

namespace brenloch {

engine::Task<> AddressableSceneHandle::UnloadAsync() {
    if (!instance_.Scene().isLoaded())
        co_return;
    const auto unload = engine::Addressables::UnloadSceneAsync(instance_, true);
    while (!unload.isDone())
        co_await engine::NextFrame{};
}

}  // namespace brenloch
