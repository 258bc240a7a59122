#pragma once

#include <coroutine>
#include <exception>
#include <vector>

#include "platform/core/async/WaitCondition.h"
#include "platform/core/memory/BlockPoolAllocator.h"

namespace engine {

class MonoBehaviour;

// One running coroutine: its stack of frames (a nested coroutine on top of the one awaiting it),
// what the top frame waits for, and the behaviour that owns it.
class CoroutineState {
public:
    explicit CoroutineState(MonoBehaviour& owner) : owner_(&owner), wait_(WaitCondition::NextFrame()) {}
    ~CoroutineState() { DestroyFrames(); }
    CoroutineState(const CoroutineState&) = delete;
    CoroutineState& operator=(const CoroutineState&) = delete;

    MonoBehaviour& owner() const { return *owner_; }
    bool finished() const { return frames_.empty(); }
    const WaitCondition& wait() const { return wait_; }
    void SetWait(WaitCondition wait) { wait_ = std::move(wait); }

    void Push(std::coroutine_handle<> frame) { frames_.push_back(frame); }
    // Pops the finished top frame and gives the one to go on with (a no-op handle when none is left
    // or the coroutine failed).
    std::coroutine_handle<> PopFinished();
    void Fail(std::exception_ptr error) { error_ = std::move(error); }

    // Runs the top frame to its next wait; a failure is logged with the owner and ends the coroutine.
    void Resume();
    // Ends the coroutine; when it is running, its frames go once it reaches its next wait.
    void Stop();

private:
    void DestroyFrames();

    MonoBehaviour* owner_;
    std::vector<std::coroutine_handle<>, BlockPoolAllocator<std::coroutine_handle<>>> frames_;
    WaitCondition wait_;
    std::exception_ptr error_;
    bool running_ = false;
    bool stopRequested_ = false;
};

}  // namespace engine
