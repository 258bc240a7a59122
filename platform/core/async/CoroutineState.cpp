/*
 * Runs a coroutine and those nested in it as a stack of frames, the innermost on top. Resume
 * continues the top frame, and one that ends passes control to the frame below through
 * PopFinished. A Stop from inside the running coroutine only leaves a request, which Resume
 * carries out once control is back.
 */
#include "platform/core/async/CoroutineState.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/MonoBehaviour.h"

namespace engine {

std::coroutine_handle<> CoroutineState::PopFinished() {
    std::coroutine_handle<> finished = frames_.back();
    frames_.pop_back();
    finished.destroy();
    // After an error the awaiting frames below are not continued: control returns to Resume, which
    // logs it and destroys them.
    if (error_ != nullptr || frames_.empty())
        return std::noop_coroutine();
    return frames_.back();
}

void CoroutineState::Resume() {
    if (finished() || stopRequested_)
        return;
    running_ = true;
    frames_.back().resume();
    running_ = false;
    if (error_ != nullptr) {
        Debug::LogException(std::exchange(error_, nullptr), owner_);
        DestroyFrames();
    }
    if (stopRequested_)
        DestroyFrames();
}

void CoroutineState::Stop() {
    if (running_) {
        stopRequested_ = true;
    } else {
        DestroyFrames();
    }
}

void CoroutineState::DestroyFrames() {
    while (!frames_.empty()) {
        std::coroutine_handle<> top = frames_.back();
        // Popped before it is destroyed, so a destructor in the frame that calls Stop can't reach
        // the same frame twice.
        frames_.pop_back();
        top.destroy();
    }
}

}  // namespace engine
