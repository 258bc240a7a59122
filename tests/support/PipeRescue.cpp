/*
 * Frees a test stuck on a named pipe: a background thread waits, and if the object is still alive
 * after the patience it opens the pipe's other end and notes the rescue. The mutex guards done_
 * and rescued_, and the destructor wakes the thread through woken_ before joining it.
 */
#include "tests/support/PipeRescue.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace brenloch::test {
namespace {

constexpr std::chrono::seconds kPatience{10};
constexpr std::chrono::milliseconds kDrainStep{20};

}  // namespace

PipeRescue::PipeRescue(std::filesystem::path pipe) : pipe_(std::move(pipe)), thread_([this] { Watch(); }) {}

PipeRescue::~PipeRescue() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    woken_.notify_one();
    thread_.join();
}

bool PipeRescue::rescued() const {
    const std::lock_guard lock(mutex_);
    return rescued_;
}

void PipeRescue::Watch() {
    std::unique_lock lock(mutex_);
    // True means the destructor came first, so the pipe is left alone.
    if (woken_.wait_for(lock, kPatience, [this] { return done_; }))
        return;
    // Opening the writing end without a reader fails at once: then the one waiting is a writer.
    const int writer = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
        rescued_ = true;
        ::close(writer);
        return;
    }
    // A non-blocking open for reading succeeds even without a writer, so a failure here means the
    // pipe itself could not be opened.
    const int reader = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader < 0)
        return;
    rescued_ = true;
    // Drain locks the mutex itself, and the destructor needs it to set done_; holding it here
    // would block both.
    lock.unlock();
    Drain(reader);
    ::close(reader);
}

void PipeRescue::Drain(int reader) {
    char buffer[1 << 16];
    for (;;) {
        // Reading empties the pipe so a blocked writer can go on; it stops at no data or no
        // writer, and the wait below spaces out the next try.
        while (::read(reader, buffer, sizeof buffer) > 0) {
        }
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, kDrainStep, [this] { return done_; }))
            return;
    }
}

}  // namespace brenloch::test
