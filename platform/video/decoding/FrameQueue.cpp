/*
 * Hands pictures from the decoding worker to the reader through a bounded deque, with one mutex
 * over the state and one condition variable for both directions. Push sleeps until Pop makes room
 * or Close is called; WaitForFront sleeps until a Push or Finish. Pixel buffers travel the other
 * way: Recycle puts them among the spares and TakeStorage hands them out again, so pictures can
 * reuse memory.
 */
#include "platform/video/decoding/FrameQueue.h"

#include <utility>

namespace engine {

bool FrameQueue::Push(DecodedFrame frame) {
    std::unique_lock lock(mutex_);
    // Set under the lock before sleeping and cleared on waking, so workerHalted can see a worker
    // blocked here; the wait gives the mutex up meanwhile.
    waitingForRoom_ = true;
    changed_.wait(lock, [this] { return closed_ || frames_.size() < capacity_; });
    waitingForRoom_ = false;
    if (closed_) {
        // The picture's storage stays for a later queue (TakeAllStorage).
        KeepSpare(std::move(frame.rgba));
        return false;
    }
    frames_.push_back(std::move(frame));
    changed_.notify_all();
    return true;
}

void FrameQueue::Finish(std::string error) {
    std::lock_guard lock(mutex_);
    finished_ = true;
    error_ = std::move(error);
    changed_.notify_all();
}

std::optional<double> FrameQueue::FrontTime() {
    std::lock_guard lock(mutex_);
    if (frames_.empty())
        return std::nullopt;
    return frames_.front().time;
}

bool FrameQueue::WaitForFront() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return finished_ || !frames_.empty(); });
    // Pictures queued before Finish still count: the result is false only when the worker has
    // finished and nothing is left.
    return !frames_.empty();
}

DecodedFrame FrameQueue::Pop() {
    std::lock_guard lock(mutex_);
    DecodedFrame frame = std::move(frames_.front());
    frames_.pop_front();
    changed_.notify_all();
    return frame;
}

bool FrameQueue::workerHalted() {
    std::lock_guard lock(mutex_);
    // Right after a picture is taken the worker may not have woken yet; it is not halted then.
    return finished_ || (waitingForRoom_ && frames_.size() >= capacity_);
}

bool FrameQueue::drained() {
    std::lock_guard lock(mutex_);
    return finished_ && frames_.empty();
}

std::string FrameQueue::error() {
    std::lock_guard lock(mutex_);
    return error_;
}

void FrameQueue::Recycle(std::vector<std::uint8_t> storage) {
    std::lock_guard lock(mutex_);
    KeepSpare(std::move(storage));
}

void FrameQueue::KeepSpare(std::vector<std::uint8_t> storage) {
    // Room for every picture in use at once: those queued, the one the worker converts and the one shown.
    if (spare_.size() < capacity_ + 2)
        spare_.push_back(std::move(storage));
}

std::vector<std::uint8_t> FrameQueue::TakeStorage() {
    std::lock_guard lock(mutex_);
    if (spare_.empty())
        return {};
    std::vector<std::uint8_t> storage = std::move(spare_.back());
    spare_.pop_back();
    return storage;
}

std::vector<std::vector<std::uint8_t>> FrameQueue::TakeAllStorage() {
    std::lock_guard lock(mutex_);
    std::vector<std::vector<std::uint8_t>> storage = std::move(spare_);
    spare_.clear();
    for (DecodedFrame& frame : frames_)
        storage.push_back(std::move(frame.rgba));
    frames_.clear();
    return storage;
}

void FrameQueue::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

}  // namespace engine
