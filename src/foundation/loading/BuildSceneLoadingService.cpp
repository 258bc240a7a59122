/*
 * Loads a scene that belongs to the build in two steps: a background load with activation held
 * back, then the activation itself. Each step is timed and logged, and progress goes to an
 * optional sink, which must stay valid until the task ends. A path outside the build, or a scene
 * that is not valid at the end, surfaces as a runtime_error.
 */
#include "src/foundation/loading/BuildSceneLoadingService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/scene/SceneUtility.h"
#include "platform/core/loop/Time.h"
#include "src/foundation/loading/LoadingPriorityScope.h"
#include "src/foundation/loading/SceneLoadingService.h"

namespace brenloch {

namespace {

void ReportLoading(ProgressSink* sink, float progress) {
    SceneLoadingService::ReportTo(sink, LoadProgress(LoadPhase::Loading, progress, 0, 0, std::nullopt));
}

std::runtime_error NotInBuildError(const std::string& path) {
    return std::runtime_error(std::string(BuildSceneLoadingService::kNotInBuildPrefix) + path +
                              std::string(BuildSceneLoadingService::kNotInBuildSuffix));
}

}  // namespace

engine::Task<engine::Scene> BuildSceneLoadingService::Load(std::string path, engine::LoadSceneMode mode,
                                                           ProgressSink* sink,
                                                           engine::CancellationToken cancellation) {
    // A negative index means the build has no such scene; checking first fails before the priority
    // changes or progress is reported.
    if (engine::SceneUtility::GetBuildIndexByScenePath(path) < 0)
        throw NotInBuildError(path);

    // Lives in the coroutine's frame, so the former priority returns on a throw as well as on
    // success.
    const LoadingPriorityScope priority(engine::ThreadPriority::Low);
    ReportLoading(sink, 0.0f);
    // A named wait: GCC 12 destroys a braced temporary twice when its await throws.
    const engine::NextFrame firstFrame{cancellation};
    // Only this wait takes the token: once the scene operation has started, a cancellation no
    // longer interrupts it.
    co_await firstFrame;

    const double loadStart = engine::Time::realtimeAsDouble();
    const auto operation = engine::SceneManager::LoadSceneAsync(path, mode);
    if (operation == nullptr)
        throw NotInBuildError(path);
    // Keeps the loaded scene from activating until the ready progress has been reported and a
    // frame has passed.
    operation->SetAllowSceneActivation(false);
    // A scene file that cannot be read ends the operation early, without reaching the ready progress.
    while (operation->progress() < SceneLoadingService::kLoadedProgress && !operation->isDone()) {
        ReportLoading(sink, operation->progress());
        co_await engine::NextFrame{};
    }
    engine::Debug::Log(fmt::format(fmt::runtime(kLoadTimingFormat), path,
                                   SceneLoadingService::ElapsedMilliseconds(loadStart)));
    ReportLoading(sink, SceneLoadingService::kLoadedProgress);
    co_await engine::NextFrame{};

    const double activationStart = engine::Time::realtimeAsDouble();
    // Needed before the wait below, because the operation cannot finish while activation is held
    // back.
    operation->SetAllowSceneActivation(true);
    while (!operation->isDone())
        co_await engine::NextFrame{};
    const engine::Scene scene = engine::SceneManager::GetSceneByPath(path);
    // A finished operation does not prove success: one that ended early on an unreadable file also
    // gets here, and the invalid scene reveals it.
    if (!scene.IsValid())
        throw std::runtime_error(std::string(SceneLoadingService::kLoadFailurePrefix) + path +
                                 std::string(SceneLoadingService::kFailureSuffix));
    engine::Debug::Log(fmt::format(fmt::runtime(kActivationTimingFormat), path,
                                   SceneLoadingService::ElapsedMilliseconds(activationStart)));
    ReportLoading(sink, 1.0f);
    co_return scene;
}

}  // namespace brenloch
