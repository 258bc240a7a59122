#pragma once

#include <memory>

namespace engine {

class CoroutineState;

// Names a started coroutine, for StopCoroutine. An empty or finished handle stops nothing.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<CoroutineState> state) : state_(std::move(state)) {}

    bool running() const;
    explicit operator bool() const { return running(); }
    friend bool operator==(const CoroutineHandle& handle, std::nullptr_t) { return !handle.running(); }

private:
    friend class CoroutineScheduler;
    std::weak_ptr<CoroutineState> state_;
};

}  // namespace engine
