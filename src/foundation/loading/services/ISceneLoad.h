#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/async/AsyncOperation.h"

namespace brenloch {

// One scene load with its activation held back, as SceneLoadLoop drives it: started once, asked
// every frame whether it is ready and how far it is, then activated.
class ISceneLoad {
public:
    virtual ~ISceneLoad() = default;

    // The content key whose missing content is downloaded before the load; none when nothing is.
    virtual std::optional<std::string> downloadKey() const = 0;
    // Whether a requested cancellation stops the running load; when not, it only stops the load
    // before it starts, because the held load cannot be left half done.
    virtual bool stopsOnCancellation() const = 0;

    // Starts the load; the error when it could not start (null when it started).
    virtual std::exception_ptr Start() = 0;
    virtual bool IsReady() const = 0;
    // The progress to show while the load runs, at most SceneLoadingService::kLoadedProgress.
    virtual float Progress() const = 0;
    // Once ready: the error when the load failed (null when it succeeded).
    virtual std::exception_ptr LoadFailure() const = 0;
    // Lets the ready scene come up; the operation to wait for (none when there is nothing to wait for).
    virtual std::shared_ptr<engine::AsyncOperation> Activate() = 0;
    // Once activated: the error when the scene did not come up (null when it did).
    virtual std::exception_ptr ActivationFailure() const = 0;

    // The log lines of how long loading and activating took.
    virtual std::string LoadTimingLine(long long milliseconds) const = 0;
    virtual std::string ActivationTimingLine(long long milliseconds) const = 0;
};

}  // namespace brenloch
