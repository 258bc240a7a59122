/*
 * Implements the ready-made delay and next-frame tasks on top of scheduled waits.
 */
#include "platform/core/async/Task.h"

#include "platform/core/async/NextFrame.h"

namespace engine {

Task<> Delay(int milliseconds, CancellationToken token) {
    // Comes first so that a cancelled token fails even a delay of 0.
    token.ThrowIfCancellationRequested();
    if (milliseconds <= 0)
        co_return;
    co_await ScheduledAwaiter(WaitCondition::RealSeconds(milliseconds / 1000.0), token);
}

Task<> Yield(CancellationToken token) {
    co_await NextFrame{token};
}

}  // namespace engine
