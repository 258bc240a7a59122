#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace brenloch::test {

// Lets a read or a write that blocks on a pipe go on after a while, so a reader or writer that waits on
// pipes fails its test instead of hanging it: a blocked reader is given an end of file (the writing end
// opened and closed), a blocked writer a reader that takes everything it writes.
class PipeRescue {
public:
    explicit PipeRescue(std::filesystem::path pipe);
    ~PipeRescue();
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

    // Whether something was waiting on the pipe and had to be let go.
    bool rescued() const;

private:
    void Watch();
    void Drain(int reader);

    std::filesystem::path pipe_;
    mutable std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

}  // namespace brenloch::test
