/*
 * Hands a suspended frame to the task scheduler and throws on resuming if the wait was cancelled.
 */
#include "platform/core/async/ScheduledAwaiter.h"

#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/async/TaskScheduler.h"

namespace engine {

void ScheduledAwaiter::await_suspend(std::coroutine_handle<> frame) {
    TaskScheduler::Current().Schedule(std::move(condition_), token_, frame, &cancelled_);
}

void ScheduledAwaiter::await_resume() const {
    // The token may also be cancelled after the scheduler found the wait over.
    if (cancelled_ || token_.IsCancellationRequested())
        throw OperationCanceledError();
}

}  // namespace engine
