#include "platform/core/async/TaskScheduler.h"

#include "platform/core/loop/Engine.h"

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

TaskScheduler::ParkId TaskScheduler::Park(std::coroutine_handle<> frame) {
    const ParkId id = nextParkId_++;
    parked_.emplace(id, ContinuationHandle(frame));
    return id;
}

void TaskScheduler::Unpark(ParkId id) {
    auto found = parked_.find(id);
    if (found == parked_.end())
        return;
    ContinuationHandle continuation = std::move(found->second);
    parked_.erase(found);
    Post(std::move(continuation));
}

void TaskScheduler::DropParked(ParkId id) {
    auto found = parked_.find(id);
    if (found == parked_.end())
        return;
    ContinuationHandle dropped = std::move(found->second);
    parked_.erase(found);
}

std::vector<ContinuationHandle> TaskScheduler::TakeReadyWaits(WaitCondition::Phase phase) {
    // The fixed-step pass looks at its own waits only; the others also end every cancelled wait.
    const bool ownWaitsOnly = phase == WaitCondition::Phase::FixedStep;
    std::vector<ContinuationHandle> woken;
    std::vector<Waiting> stillWaiting;
    const std::size_t count = waiting_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Waiting& wait = waiting_[i];
        const bool ofPhase = wait.condition.phase() == phase;
        const bool cancelled = (ofPhase || !ownWaitsOnly) && wait.token.IsCancellationRequested();
        if (cancelled || (ofPhase && wait.condition.IsReady())) {
            if (cancelled && wait.cancelled != nullptr)
                *wait.cancelled = true;
            woken.push_back(std::move(wait.continuation));
        } else {
            stillWaiting.push_back(std::move(wait));
        }
    }
    // Waits scheduled while checking (by a predicate) stay for the next pass.
    for (std::size_t i = count; i < waiting_.size(); ++i)
        stillWaiting.push_back(std::move(waiting_[i]));
    waiting_ = std::move(stillWaiting);
    return woken;
}

void TaskScheduler::RunPass(WaitCondition::Phase phase) {
    std::vector<ContinuationHandle> woken = TakeReadyWaits(phase);
    if (phase == WaitCondition::Phase::FixedStep) {
        // Inside a fixed step only the waits for it resume; what they post runs in the frame's passes.
        for (ContinuationHandle& continuation : woken)
            continuation.Resume();
        return;
    }
    for (ContinuationHandle& continuation : woken)
        ready_.push_back(std::move(continuation));
    while (!ready_.empty()) {
        ContinuationHandle next = std::move(ready_.front());
        ready_.pop_front();
        next.Resume();
    }
}

void TaskScheduler::Clear() {
    // Destroying a frame may abandon others that are queued here; keep going until none is left.
    while (pendingCount() != 0) {
        auto waiting = std::move(waiting_);
        auto ready = std::move(ready_);
        auto parked = std::move(parked_);
        waiting_.clear();
        ready_.clear();
        parked_.clear();
    }
}

}  // namespace engine
