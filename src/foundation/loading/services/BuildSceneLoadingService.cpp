/*
 * Checks the path, then lets SceneLoadLoop drive a BuildSceneLoad and returns the scene it
 * activated.
 */
#include "src/foundation/loading/services/BuildSceneLoadingService.h"

#include <utility>

#include "platform/core/scene/SceneUtility.h"
#include "src/foundation/loading/services/BuildSceneLoad.h"
#include "src/foundation/loading/services/SceneLoadLoop.h"

namespace brenloch {

engine::Task<engine::Scene> BuildSceneLoadingService::Load(std::string path, engine::LoadSceneMode mode,
                                                           ProgressSink* sink,
                                                           engine::CancellationToken cancellation) {
    // A negative index means the path is not in the build. The check comes before the move below,
    // which empties path, and before the loop reports any progress.
    if (engine::SceneUtility::GetBuildIndexByScenePath(path) < 0)
        throw BuildSceneLoad::NotInBuildError(path);

    BuildSceneLoad load(std::move(path), mode);
    SceneLoadLoop loop({.sink = sink, .cancellation = cancellation, .priority = engine::ThreadPriority::Low});
    // Named before the wait: GCC 12 destroys a temporary twice when its await throws.
    const engine::Task<> run = loop.Run<engine::Task<>>(load);
    co_await run;
    // Raises the failure the loop kept, so the scene is looked up only after a load and activation
    // without error.
    loop.ThrowIfFailed();
    co_return load.scene();
}

}  // namespace brenloch
