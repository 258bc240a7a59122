#pragma once

#include <poll.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brenloch::apps {

// A thread of its own that sleeps in poll on the sockets its owner holds, and the lock and stop flag
// that the owner shares with it: a wake-up pipe is polled with the sockets, so a new socket or the stop
// ends the sleep at once. The thread runs `run` from construction until Stop, which `run` sees in
// stopping() (under the lock).
class PollingThread {
public:
    // Throws std::runtime_error when the wake-up pipe cannot be made.
    explicit PollingThread(std::function<void()> run);
    ~PollingThread();
    PollingThread(const PollingThread&) = delete;
    PollingThread& operator=(const PollingThread&) = delete;

    std::mutex& mutex() { return mutex_; }
    // Whether Stop was called; the caller holds the lock.
    bool stopping() const { return stopping_; }
    void Wake();
    // Sleeps until a socket of `polled` (after the first entry, which this fills in for the pipe) is
    // ready, a wake-up comes or `until` passes (never, when max), and reads the wake-ups away.
    void Poll(std::vector<pollfd>& polled, std::chrono::steady_clock::time_point until);
    // Sets the stop flag, wakes the thread and waits for it to end; later calls do nothing.
    void Stop();

private:
    int ends_[2] = {-1, -1};
    std::mutex mutex_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace brenloch::apps
