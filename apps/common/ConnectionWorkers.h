#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The server's worker threads: each connection is served on a thread of its own, started when every
// worker is busy, up to a cap; workers stay for later connections. A fixed small pool would let a
// handful of idle peers, each held until its keep-alive time-out, delay everyone else. Beyond maxWaiting
// connections waiting for a worker, the one that waited longest gives way.
class ConnectionWorkers {
public:
    // Starts a thread running the work; throws std::system_error when the system cannot.
    using ThreadStart = std::function<std::thread(std::function<void()> work)>;
    static std::thread StartThread(std::function<void()> work);

    ConnectionWorkers(std::size_t maxThreads, std::size_t maxWaiting, ThreadStart start = StartThread)
        : maxThreads_(maxThreads), maxWaiting_(maxWaiting), start_(std::move(start)) {}
    ~ConnectionWorkers();
    ConnectionWorkers(const ConnectionWorkers&) = delete;
    ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;

    // Hands the connection to a worker, or to `giveWay` if it has to make room while it waits; false,
    // and the connection not taken, when it needs a new worker that cannot be started (the system is
    // out of threads or memory for one).
    bool Take(std::function<void()> connection, std::function<void()> giveWay);
    // Serves the connections still waiting, then ends every worker.
    void Shutdown();

private:
    void Work();

    struct Waiting {
        std::function<void()> serve;
        std::function<void()> giveWay;
    };

    const std::size_t maxThreads_;
    const std::size_t maxWaiting_;
    const ThreadStart start_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Waiting> waiting_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};
