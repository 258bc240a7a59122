#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// Sole owner of a suspended coroutine frame until it is resumed. Dropped without being resumed, it
// destroys the frame, so abandoned waits (a world reset, a never-finished source) free their frames.
class ContinuationHandle {
public:
    ContinuationHandle() = default;
    explicit ContinuationHandle(std::coroutine_handle<> frame) : frame_(frame) {}
    ContinuationHandle(ContinuationHandle&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ContinuationHandle& operator=(ContinuationHandle&& other) noexcept {
        if (this != &other) {
            Drop();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    ContinuationHandle(const ContinuationHandle&) = delete;
    ContinuationHandle& operator=(const ContinuationHandle&) = delete;
    ~ContinuationHandle() { Drop(); }

    explicit operator bool() const { return static_cast<bool>(frame_); }
    void Resume() { std::exchange(frame_, {}).resume(); }

private:
    void Drop() {
        if (frame_)
            std::exchange(frame_, {}).destroy();
    }

    std::coroutine_handle<> frame_;
};

}  // namespace engine
