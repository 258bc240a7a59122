/*
 * Runs SceneLoadLoop as a task, either for a whole scene load or for the download of a key alone.
 * The load and the loop stay in the coroutine frame because the run uses them across its waits.
 * Stage failures do not throw from the awaited run, so each method calls ThrowIfFailed afterwards.
 */
#include "src/foundation/loading/services/SceneLoadingService.h"

#include <utility>

#include "platform/core/async/Task.h"
#include "src/foundation/loading/services/AddressableSceneLoad.h"
#include "src/foundation/loading/services/SceneLoadLoop.h"

namespace brenloch {

engine::Task<engine::SceneInstance> SceneLoadingService::Load(std::string key, engine::LoadSceneMode mode,
                                                              ProgressSink* sink,
                                                              engine::CancellationToken cancellation) {
    AddressableSceneLoad load(std::move(key), mode);
    SceneLoadLoop loop(
        {.sink = sink, .cancellation = cancellation, .priority = engine::ThreadPriority::High});
    // Named before the wait: GCC 12 destroys a temporary twice when its await throws.
    const engine::Task<> run = loop.Run<engine::Task<>>(load);
    co_await run;
    // Must come before the result is read, since a failed load also reaches this line.
    loop.ThrowIfFailed();
    co_return load.handle().Result();
}

engine::Task<> SceneLoadingService::DownloadDependencies(std::string key, ProgressSink* sink,
                                                         engine::CancellationToken cancellation) {
    SceneLoadLoop loop({.sink = sink, .cancellation = cancellation});
    const engine::Task<> download = loop.Download<engine::Task<>>(std::move(key));
    co_await download;
    loop.ThrowIfFailed();
}

}  // namespace brenloch
