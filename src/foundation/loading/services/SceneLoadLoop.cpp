/*
 * Drives one ISceneLoad through download, load and activation, suspending a frame at a time while
 * it polls. Run downloads first, and only when the load names a key with bytes missing; it then
 * starts the load, waits until it is ready and, unless told to hold, activates it. Failures of
 * these stages are stored in failure_ and end the routine normally, so the caller must look at
 * failure() or call ThrowIfFailed after waiting. Cancellation is thrown instead and is not stored.
 */
#include "src/foundation/loading/services/SceneLoadLoop.h"

#include <cstdint>
#include <utility>

#include "platform/content/Addressables.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/Coroutine.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/async/Task.h"
#include "platform/core/loop/Time.h"
#include "src/foundation/loading/progress/LoadingPriorityScope.h"
#include "src/foundation/loading/services/AddressableSceneLoad.h"
#include "src/foundation/loading/services/SceneLoadingService.h"

namespace brenloch {

namespace {

LoadProgress Loading(float progress) {
    return LoadProgress(LoadPhase::Loading, progress, 0, 0, std::nullopt);
}

// The cast drops the fraction: 12.9 ms elapsed reads 12.
long long MillisecondsSince(double startSeconds) {
    return static_cast<long long>((engine::Time::realtimeAsDouble() - startSeconds) * 1000.0);
}

// Releases a content handle on every way out of the scope that holds it.
class HandleRelease {
public:
    explicit HandleRelease(const engine::AsyncOperationHandleBase& handle) : handle_(handle) {}
    ~HandleRelease() { engine::Addressables::Release(handle_); }
    HandleRelease(const HandleRelease&) = delete;
    HandleRelease& operator=(const HandleRelease&) = delete;

private:
    // Held by reference, so the handle must be declared before this object: locals are destroyed
    // in reverse order, which keeps the handle alive until the release.
    const engine::AsyncOperationHandleBase& handle_;
};

}  // namespace

SceneLoadLoop::SceneLoadLoop(Options options) : options_(std::move(options)) {}

template <class Routine>
Routine SceneLoadLoop::Run(ISceneLoad& load) {
    // Cleared so that a loop used again does not show the failure of its previous run.
    failure_ = nullptr;
    if (const std::optional<std::string> key = load.downloadKey()) {
        if (everyStage())
            Report(LoadProgress(LoadPhase::Preparing, 0.0f, 0, 0, std::nullopt));
        std::int64_t size = 0;
        {
            const auto query = engine::Addressables::GetDownloadSizeAsync(*key);
            const HandleRelease release(query);
            while (!query.isDone())
                co_await engine::NextFrame{};
            // A failed query counts as nothing to download; the load itself then reports what is wrong.
            if (query.Status() == engine::AsyncOperationStatus::Succeeded)
                size = query.Result();
        }
        // Stays 0 when the query failed or nothing is missing; both go straight to the load.
        if (size > 0) {
            // Named before the wait: GCC 12 destroys a temporary twice when its await throws.
            Routine download = Download<Routine>(*key);
            co_await std::move(download);
            // Download stores its error in the same failure_ field, so a failed download ends the
            // run before the load is started.
            if (failure_ != nullptr)
                co_return;
        }
    }

    // Declared outside the if so that the scope lasts until the routine ends, covering load and
    // activation. The download above runs before it takes effect.
    std::optional<LoadingPriorityScope> priority;
    if (options_.priority.has_value())
        priority.emplace(*options_.priority);
    // The load's time runs from before its first frame, and is logged whether it succeeded or not.
    const double loadStart = engine::Time::realtimeAsDouble();
    if (everyStage()) {
        Report(Loading(0.0f));
        // This wait carries the token, so a cancellation can still end the run before Start. After
        // it, a load whose stopsOnCancellation() is false no longer looks at the token.
        const engine::NextFrame firstFrame{options_.cancellation};
        co_await firstFrame;
    }

    if (Failed(load.Start()))
        co_return;
    while (!load.IsReady()) {
        if (load.stopsOnCancellation())
            options_.cancellation.ThrowIfCancellationRequested();
        Report(Loading(load.Progress()));
        co_await engine::NextFrame{};
    }
    if (everyStage())
        engine::Debug::Log(load.LoadTimingLine(MillisecondsSince(loadStart)));
    if (Failed(load.LoadFailure()))
        co_return;
    // The scene is ready but not activated here; the caller must call Activate on the load itself.
    if (options_.finish == Finish::Hold)
        co_return;

    Report(Loading(SceneLoadingService::kLoadedProgress));
    // Gives the sink a frame to show the loaded progress before activation begins. The activation
    // clock starts after this frame, so the wait is not counted in the logged time.
    co_await engine::NextFrame{};
    const double activationStart = engine::Time::realtimeAsDouble();
    const std::shared_ptr<engine::AsyncOperation> activation = load.Activate();
    // A load may return no operation; then there is no wait and ActivationFailure alone decides
    // the outcome.
    while (activation != nullptr && !activation->isDone())
        co_await engine::NextFrame{};
    if (Failed(load.ActivationFailure()))
        co_return;
    engine::Debug::Log(load.ActivationTimingLine(MillisecondsSince(activationStart)));
    Report(Loading(1.0f));
}

template <class Routine>
Routine SceneLoadLoop::Download(std::string key) {
    failure_ = nullptr;
    // Passing false leaves the release to HandleRelease, because the status and exception are
    // still read after the loop.
    const auto download = engine::Addressables::DownloadDependenciesAsync(key, false);
    const HandleRelease release(download);
    while (true) {
        options_.cancellation.ThrowIfCancellationRequested();
        // Read once, before the status: when it is true, the byte counts reported below are those
        // of the finished download, and RunningOnly skips that last record.
        const bool done = download.isDone();
        if (!done || everyStage()) {
            const engine::DownloadStatus status = download.GetDownloadStatus();
            Report(LoadProgress(LoadPhase::Downloading, status.Percent(), status.downloadedBytes,
                                status.totalBytes, std::nullopt));
        }
        if (done)
            break;
        co_await engine::NextFrame{};
    }
    if (download.Status() != engine::AsyncOperationStatus::Succeeded)
        failure_ = AddressableSceneLoad::FailureOf(SceneLoadingService::kDownloadFailurePrefix, key,
                                                   download.OperationException());
}

// The templates are defined in this source file, so other files can link only to the forms
// instantiated here. Run with engine::Coroutine brings in the matching Download by itself; another
// routine type needs its own line.
template engine::Task<> SceneLoadLoop::Run<engine::Task<>>(ISceneLoad& load);
template engine::Coroutine SceneLoadLoop::Run<engine::Coroutine>(ISceneLoad& load);
template engine::Task<> SceneLoadLoop::Download<engine::Task<>>(std::string key);

void SceneLoadLoop::ThrowIfFailed() const {
    if (failure_ != nullptr)
        std::rethrow_exception(failure_);
}

void SceneLoadLoop::Report(const LoadProgress& progress) const {
    if (options_.sink != nullptr)
        options_.sink->Report(progress);
}

// Also overwrites failure_ with null when the stage succeeded.
bool SceneLoadLoop::Failed(std::exception_ptr error) {
    failure_ = std::move(error);
    return failure_ != nullptr;
}

}  // namespace brenloch
