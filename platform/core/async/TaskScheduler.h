#pragma once

#include <coroutine>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/ContinuationHandle.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// Resumes asynchronous methods on the main thread from the frame loop: waits whose condition is met
// (or whose token was cancelled) and continuations of finished tasks, in the order they became
// ready.
class TaskScheduler {
public:
    static TaskScheduler& Current();

    // Resumes `frame` when `condition` holds; sets *cancelled first if `token` was cancelled instead.
    void Schedule(WaitCondition condition, CancellationToken token, std::coroutine_handle<> frame,
                  bool* cancelled);
    // Resumes `continuation` at the next task pass.
    void Post(ContinuationHandle continuation);

    // Keeps a frame that waits for a task to finish; the scheduler owns it so that a reset can free
    // it even when the frame and the task it awaits hold each other.
    using ParkId = long;
    ParkId Park(std::coroutine_handle<> frame);
    // Resumes the parked frame at the next task pass; an id that is gone is ignored.
    void Unpark(ParkId id);
    // Destroys the parked frame (its task will never finish).
    void DropParked(ParkId id);
    // The pass of one phase: resumes its waits that are over. The frame and end-of-frame passes also end
    // the cancelled waits and run everything posted, including what is posted while they run.
    void RunPass(WaitCondition::Phase phase);
    // Destroys every waiting frame.
    void Clear();
    std::size_t pendingCount() const { return waiting_.size() + ready_.size() + parked_.size(); }

private:
    struct Waiting {
        WaitCondition condition;
        CancellationToken token;
        ContinuationHandle continuation;
        bool* cancelled;
    };

    // Takes the waits of `phase` that are over (and, outside the fixed step, the cancelled ones).
    std::vector<ContinuationHandle> TakeReadyWaits(WaitCondition::Phase phase);

    std::vector<Waiting> waiting_;
    std::deque<ContinuationHandle> ready_;
    std::unordered_map<ParkId, ContinuationHandle> parked_;
    ParkId nextParkId_ = 1;
};

}  // namespace engine
