/*
 * Loads a scene through Addressables: it asks for the download size, fetches dependencies if there
 * are any to fetch, loads the scene without activating it, then activates it. Load drives these
 * steps one after another and polls each operation once per frame, reporting to an optional sink.
 * The query and download handles are released by a scope guard, while the scene instance goes to
 * the caller. Failures of the download or load become runtime_errors that name the key.
 */
#include "src/foundation/loading/SceneLoadingService.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "platform/content/Addressables.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/loop/Time.h"
#include "src/foundation/loading/LoadingPriorityScope.h"

namespace brenloch {

namespace {

// Builds a record without byte counts or message, for the phases that have no sizes to show.
LoadProgress Record(LoadPhase phase, float progress) {
    return LoadProgress(phase, progress, 0, 0, std::nullopt);
}

// A failure of the content system as the caller's error, with the content system's own nested.
[[noreturn]] void ThrowFailure(std::string_view prefix, const std::string& key, std::exception_ptr inner) {
    const std::string message = std::string(prefix) + key + std::string(SceneLoadingService::kFailureSuffix);
    if (inner == nullptr)
        throw std::runtime_error(message);
    try {
        // throw_with_nested picks up the exception being handled, so the stored one has to be
        // rethrown and caught first to become the nested cause.
        std::rethrow_exception(inner);
    } catch (...) {
        std::throw_with_nested(std::runtime_error(message));
    }
}

// Releases a content handle on every way out of the scope that holds it.
class HandleRelease {
public:
    explicit HandleRelease(const engine::AsyncOperationHandleBase& handle) : handle_(handle) {}
    ~HandleRelease() { engine::Addressables::Release(handle_); }
    HandleRelease(const HandleRelease&) = delete;
    HandleRelease& operator=(const HandleRelease&) = delete;

private:
    // A reference, not a copy: the handle must be declared before its guard, so that the guard is
    // destroyed first.
    const engine::AsyncOperationHandleBase& handle_;
};

engine::Task<std::int64_t> QueryDownloadSize(std::string key) {
    const auto query = engine::Addressables::GetDownloadSizeAsync(key);
    const HandleRelease release(query);
    while (!query.IsDone())
        co_await engine::NextFrame{};
    // A failed query counts as nothing to download; the load itself then reports what is wrong.
    co_return query.Status() == engine::AsyncOperationStatus::Succeeded ? query.Result() : 0;
}

}  // namespace

engine::Task<engine::SceneInstance> SceneLoadingService::Load(std::string key, engine::LoadSceneMode mode,
                                                              ProgressSink* sink,
                                                              engine::CancellationToken cancellation) {
    ReportTo(sink, Record(LoadPhase::Preparing, 0.0f));
    // With a size of 0 the Downloading phase is skipped and progress goes from Preparing straight
    // to Loading.
    if (co_await QueryDownloadSize(key) > 0)
        co_await DownloadDependencies(key, sink, cancellation);

    // Taken only after the download, so the high priority covers loading and activation and ends
    // with this coroutine.
    const LoadingPriorityScope priority(engine::ThreadPriority::High);
    const double loadStart = engine::Time::realtimeAsDouble();
    ReportTo(sink, Record(LoadPhase::Loading, 0.0f));
    // A named wait: GCC 12 destroys a braced temporary twice when its await throws.
    const engine::NextFrame firstFrame{cancellation};
    co_await firstFrame;

    // The false leaves activation to the explicit ActivateAsync call below, which lets it be timed
    // and reported separately.
    const auto load = engine::Addressables::LoadSceneAsync(key, mode, false, kLoadPriority);
    while (!load.IsDone()) {
        cancellation.ThrowIfCancellationRequested();
        // Scaled so that a complete load reaches kLoadedProgress and the rest of the bar is left
        // for activation; half loaded reports half of kLoadedProgress.
        ReportTo(sink, Record(LoadPhase::Loading, load.PercentComplete() * kLoadedProgress));
        co_await engine::NextFrame{};
    }
    engine::Debug::Log(fmt::format(fmt::runtime(kLoadTimingFormat), key, ElapsedMilliseconds(loadStart)));
    // IsDone is also true after a failure, so the status must be checked before Result is used.
    if (load.Status() != engine::AsyncOperationStatus::Succeeded)
        ThrowFailure(kLoadFailurePrefix, key, load.OperationException());

    ReportTo(sink, Record(LoadPhase::Loading, kLoadedProgress));
    // Leaves one frame between the report and the activation, so the new progress can be drawn
    // first.
    co_await engine::NextFrame{};

    const double activationStart = engine::Time::realtimeAsDouble();
    const engine::SceneInstance scene = load.Result();
    const auto activation = scene.ActivateAsync();
    // A null activation counts as finished. Cancellation is not checked from here on, so an
    // activation that has begun is waited out.
    while (activation != nullptr && !activation->isDone())
        co_await engine::NextFrame{};
    engine::Debug::Log(
        fmt::format(fmt::runtime(kActivationTimingFormat), key, ElapsedMilliseconds(activationStart)));
    ReportTo(sink, Record(LoadPhase::Loading, 1.0f));
    co_return scene;
}

engine::Task<> SceneLoadingService::DownloadDependencies(std::string key, ProgressSink* sink,
                                                         engine::CancellationToken cancellation) {
    // The false turns off automatic release, so status and exception can still be read after
    // completion; the guard below then releases the handle.
    const auto download = engine::Addressables::DownloadDependenciesAsync(key, false);
    const HandleRelease release(download);
    while (true) {
        cancellation.ThrowIfCancellationRequested();
        const engine::DownloadStatus status = download.GetDownloadStatus();
        // Reported before the completion test, so the final byte counts reach the sink too, even
        // when the download failed.
        ReportTo(sink, LoadProgress(LoadPhase::Downloading, status.Percent(), status.downloadedBytes,
                                    status.totalBytes, std::nullopt));
        if (download.IsDone()) {
            if (download.Status() != engine::AsyncOperationStatus::Succeeded)
                ThrowFailure(kDownloadFailurePrefix, key, download.OperationException());
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

long long SceneLoadingService::ElapsedMilliseconds(double startSeconds) {
    // The cast drops the fraction: 1.2345 s gives 1234 ms.
    return static_cast<long long>((engine::Time::realtimeAsDouble() - startSeconds) * 1000.0);
}

void SceneLoadingService::ReportTo(ProgressSink* sink, const LoadProgress& progress) {
    if (sink != nullptr)
        sink->Report(progress);
}

}  // namespace brenloch
