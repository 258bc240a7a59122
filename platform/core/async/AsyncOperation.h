#pragma once

#include <memory>

#include "platform/core/async/WaitCondition.h"
#include "platform/core/object/MulticastEvent.h"

namespace engine {

// Work the engine does over several frames (a scene or asset load). Producers report progress and
// completion; coroutines and tasks can co_await it (hold it in a shared_ptr while doing so).
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    // Raised once, when the operation completes.
    MulticastEvent<AsyncOperation&>& completed() { return completed_; }

    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

    WaitCondition condition() const;

private:
    bool done_ = false;
    float progress_ = 0.0f;
    int priority_ = 0;
    MulticastEvent<AsyncOperation&> completed_;
};

}  // namespace engine
