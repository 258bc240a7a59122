#pragma once

#include <concepts>
#include <coroutine>

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// How an asynchronous method (Task) awaits a wait such as NextFrame or WaitForSeconds: the task
// scheduler resumes it from the frame loop. A cancelled token makes the await throw
// OperationCanceledError.
class ScheduledAwaiter {
public:
    ScheduledAwaiter(WaitCondition condition, CancellationToken token)
        : condition_(std::move(condition)), token_(std::move(token)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const;

private:
    WaitCondition condition_;
    CancellationToken token_;
    bool cancelled_ = false;
};

// A wait: anything that says what it waits for as a WaitCondition.
template <class W>
concept Wait = requires(const W& wait) {
    { wait.condition() } -> std::same_as<WaitCondition>;
};

template <Wait W>
ScheduledAwaiter operator co_await(const W& wait) {
    if constexpr (requires { wait.cancellationToken; }) {
        return ScheduledAwaiter(wait.condition(), wait.cancellationToken);
    } else {
        return ScheduledAwaiter(wait.condition(), {});
    }
}

}  // namespace engine
