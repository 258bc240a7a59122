/*
 * Lets other threads interrupt a poll by writing a byte to a pipe whose read end is polled too.
 * Stop sets the flag before it wakes the thread, so the thread finds it set when Poll returns.
 */
#include "apps/common/PollingThread.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace brenloch::apps {

PollingThread::PollingThread(std::function<void()> run) {
    // Non-blocking, so that draining ends when the pipe is empty and Wake does not wait on a full
    // one, whose bytes wake the poll anyway.
    if (::pipe2(ends_, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a wake-up pipe");
    thread_ = std::thread(std::move(run));
}

PollingThread::~PollingThread() {
    Stop();
    ::close(ends_[0]);
    ::close(ends_[1]);
}

void PollingThread::Wake() {
    const char wake = 1;
    [[maybe_unused]] const auto written = ::write(ends_[1], &wake, 1);
}

void PollingThread::Poll(std::vector<pollfd>& polled, std::chrono::steady_clock::time_point until) {
    polled.front() = {ends_[0], POLLIN, 0};
    int timeout = -1;
    if (until != std::chrono::steady_clock::time_point::max()) {
        // Rounded up: with 0.4 ms left, a timeout of 0 would make the caller spin until the
        // deadline.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        timeout = static_cast<int>(std::max<std::int64_t>(0, left.count()));
    }
    ::poll(polled.data(), polled.size(), timeout);
    char bytes[64];
    while (::read(ends_[0], bytes, sizeof bytes) > 0) {
    }
}

void PollingThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
    }
    Wake();
    thread_.join();
}

}  // namespace brenloch::apps
