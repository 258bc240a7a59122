/*
 * Hands a suspended coroutine to the scheduler and throws on resuming if its wait was cancelled.
 */
#include "platform/core/ScheduledAwaiter.h"

#include "platform/core/OperationCanceledError.h"
#include "platform/core/TaskScheduler.h"

namespace engine {

void ScheduledAwaiter::await_suspend(std::coroutine_handle<> frame) {
    // The scheduler sets cancelled_ through this pointer before resuming.
    TaskScheduler::Current().Schedule(std::move(condition_), token_, frame, &cancelled_);
}

void ScheduledAwaiter::await_resume() const {
    if (cancelled_ || token_.IsCancellationRequested())
        throw OperationCanceledError();
}

}  // namespace engine
