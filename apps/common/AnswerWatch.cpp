/*
 * Counts the queued requests and records the answers under way, so that Run can tell when a
 * request lacks a worker and shut down the oldest answer past its grace. Callers report Queued
 * first, then Withdrawn or Began, and Ended after Began. All of this state is guarded by mutex_.
 */
#include "apps/common/AnswerWatch.h"

#include <sys/socket.h>

#include <algorithm>

namespace brenloch::apps {

AnswerWatch::AnswerWatch(std::size_t workers, std::chrono::milliseconds grace)
    : workers_(workers), grace_(grace), thread_([this] { Run(); }) {}

AnswerWatch::~AnswerWatch() {
    Stop();
}

void AnswerWatch::Queued() {
    std::lock_guard lock(mutex_);
    ++queued_;
    changed_.notify_one();
}

void AnswerWatch::Withdrawn() {
    std::lock_guard lock(mutex_);
    queued_ -= std::min<std::size_t>(queued_, 1);
}

void AnswerWatch::Began(int socket) {
    std::lock_guard lock(mutex_);
    queued_ -= std::min<std::size_t>(queued_, 1);
    cutOff_ -= std::min<std::size_t>(cutOff_, 1);
    underWay_[socket] = Clock::now();
    changed_.notify_one();
}

void AnswerWatch::Ended(int socket) {
    std::lock_guard lock(mutex_);
    underWay_.erase(socket);
}

void AnswerWatch::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void AnswerWatch::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // A worker cut off is still busy but about to come free, so it is set against one queued
        // request: with 4 workers, 3 answers under way and 1 cut off, a second request must queue
        // before another answer is cut.
        const bool starved =
            queued_ > cutOff_ && !underWay_.empty() && underWay_.size() + cutOff_ >= workers_;
        if (!starved) {
            changed_.wait(lock);
            continue;
        }
        // After a cut the returned time has already passed, so the state is judged again at once.
        changed_.wait_until(lock, CutOffOldest());
    }
}

AnswerWatch::Clock::time_point AnswerWatch::CutOffOldest() {
    const auto oldest =
        std::ranges::min_element(underWay_, {}, [](const auto& answer) { return answer.second; });
    const Clock::time_point due = oldest->second + grace_;
    if (Clock::now() < due)
        return due;
    // Under the lock, so the worker cannot close the socket (and its number be reused) meanwhile.
    ::shutdown(oldest->first, SHUT_RDWR);
    underWay_.erase(oldest);
    ++cutOff_;
    return Clock::now();
}

}  // namespace brenloch::apps
