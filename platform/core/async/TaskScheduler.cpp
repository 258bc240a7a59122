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

void TaskScheduler::MoveReadyWaits(WaitCondition::Phase phase) {
    std::vector<Waiting> stillWaiting;
    const std::size_t count = waiting_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Waiting& wait = waiting_[i];
        const bool cancelled = wait.token.IsCancellationRequested();
        if (cancelled || (wait.condition.phase() == phase && wait.condition.IsReady())) {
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
