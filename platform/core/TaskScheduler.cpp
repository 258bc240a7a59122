/*
 * Resumes suspended coroutines once their wait is over. A wait sits in waiting_ until a pass for
 * its phase finds the condition ready, or a pass for any phase finds its token cancelled. Its
 * continuation then moves to ready_, which the pass empties in order; Post adds to ready_
 * directly.
 */
#include "platform/core/TaskScheduler.h"

#include "platform/core/Engine.h"

namespace engine {

TaskScheduler& TaskScheduler::Current() {
    return Engine::Get().tasks();
}

void TaskScheduler::Schedule(WaitCondition condition, CancellationToken token, std::coroutine_handle<> frame,
                             bool* cancelled) {
    waiting_.push_back({std::move(condition), std::move(token), ContinuationHandle(frame), cancelled});
}

void TaskScheduler::Post(ContinuationHandle continuation) {
    ready_.push_back(std::move(continuation));
}

void TaskScheduler::MoveReadyWaits(WaitCondition::Phase phase) {
    std::vector<Waiting> stillWaiting;
    const std::size_t count = waiting_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Waiting& wait = waiting_[i];
        const bool cancelled = wait.token.IsCancellationRequested();
        if (cancelled || (wait.condition.phase() == phase && wait.condition.IsReady())) {
            // Tells the awaiter why it is resumed, so that its await_resume throws.
            if (cancelled && wait.cancelled != nullptr)
                *wait.cancelled = true;
            ready_.push_back(std::move(wait.continuation));
        } else {
            stillWaiting.push_back(std::move(wait));
        }
    }
    // Waits scheduled while checking (by a predicate) stay for the next pass.
    for (std::size_t i = count; i < waiting_.size(); ++i)
        stillWaiting.push_back(std::move(waiting_[i]));
    waiting_ = std::move(stillWaiting);
}

void TaskScheduler::RunPass(WaitCondition::Phase phase) {
    MoveReadyWaits(phase);
    // Continuations posted by a resumed coroutine still run in this pass, while its new waits are
    // first checked in the next.
    while (!ready_.empty()) {
        // Taken off the queue before it runs, since it may post to ready_ itself.
        ContinuationHandle next = std::move(ready_.front());
        ready_.pop_front();
        next.Resume();
    }
}

void TaskScheduler::Clear() {
    // Destroying a frame may abandon others that are queued here; keep going until none is left.
    while (!waiting_.empty() || !ready_.empty()) {
        auto waiting = std::move(waiting_);
        auto ready = std::move(ready_);
        waiting_.clear();
        ready_.clear();
    }
}

}  // namespace engine
