#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/core/app/Application.h"
#include "platform/core/async/CancellationToken.h"
#include "src/foundation/loading/progress/ProgressSink.h"
#include "src/foundation/loading/services/ISceneLoad.h"

namespace brenloch {

// The download / load / activate loop of every scene load: downloads what the content system still
// misses of the load's key, runs the load with its activation held back while reporting its progress
// every frame, then activates the scene. It runs as a task (engine::Task<>) for the loading services,
// or as a coroutine (engine::Coroutine) nested in a component's, which stops with it.
//
// A failed download, load or activation ends the run and is kept in failure(); a requested
// cancellation ends it with OperationCanceledError.
class SceneLoadLoop {
public:
    // Who lets the ready scene come up.
    enum class Finish {
        // The loop: it reports kLoadedProgress, waits a frame, activates the scene, waits for the
        // activation, logs how long it took and reports 1.
        Activate,
        // The caller: the run ends with the scene ready and its activation still held back.
        Hold,
    };

    // What a run tells its sink and the log besides the progress of the download and the load.
    enum class Reporting {
        // Preparing before the download size is asked, 0 as the load starts (shown for one frame
        // before the load begins), the byte counts of the finished download, and in the log how
        // long the load took, also when it failed.
        EveryStage,
        // Nothing more: a view that shows only the running download and load.
        RunningOnly,
    };

    struct Options {
        // Receives the progress records; may be null.
        ProgressSink* sink = nullptr;
        engine::CancellationToken cancellation;
        // The background loading priority while loading and activating; none leaves it as it is.
        std::optional<engine::ThreadPriority> priority;
        Reporting reporting = Reporting::EveryStage;
        Finish finish = Finish::Activate;
    };

    explicit SceneLoadLoop(Options options);

    template <class Routine>
    Routine Run(ISceneLoad& load);
    // Downloads the key's missing content, reporting the byte counts every frame.
    template <class Routine>
    Routine Download(std::string key);

    // The error that ended the last run; null when it did not fail.
    std::exception_ptr failure() const { return failure_; }
    void ThrowIfFailed() const;

private:
    void Report(const LoadProgress& progress) const;
    bool everyStage() const { return options_.reporting == Reporting::EveryStage; }
    // Keeps `error` as the run's failure; true when there is one.
    bool Failed(std::exception_ptr error);

    Options options_;
    std::exception_ptr failure_;
};

}  // namespace brenloch
