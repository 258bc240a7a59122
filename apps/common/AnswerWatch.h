#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>

namespace brenloch::apps {

// Watches the answers the workers are writing so that slow readers hold workers only while nobody else
// needs them: while every worker is busy and a request waits for one, the answer under way longest is
// cut off (its connection shut down, so its writes fail at once) once it has taken longer than the
// grace. Answers quicker than that are never cut. Thread-safe; the watching runs on a thread of its own.
class AnswerWatch {
public:
    AnswerWatch(std::size_t workers, std::chrono::milliseconds grace);
    ~AnswerWatch();
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    // A request was handed to the workers and waits for one.
    void Queued();
    // A queued request was not taken after all.
    void Withdrawn();
    // A worker took a queued request and starts answering on the socket.
    void Began(int socket);
    // The answer on the socket is over; called before the socket is closed.
    void Ended(int socket);
    // Ends the watching thread; answers are no longer cut off.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    // Cuts off the oldest answer when it is past the grace; else the time when it will be.
    Clock::time_point CutOffOldest();

    const std::size_t workers_;
    const std::chrono::milliseconds grace_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // The answers under way by socket, with their start.
    std::map<int, Clock::time_point> underWay_;
    std::size_t queued_ = 0;
    // Answers cut off whose workers have not yet taken a queued request.
    std::size_t cutOff_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace brenloch::apps
