#pragma once

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// Waits for the next fixed step (co_await WaitForFixedUpdate{} in a coroutine or a task): the wait ends
// after that step's FixedUpdates and physics, still inside the step, so a frame with five steps ends five
// waits in a row; a frame without a fixed step, as at time scale 0, ends none.
struct WaitForFixedUpdate {
    // For tasks: cancels the wait.
    CancellationToken cancellationToken;

    WaitCondition condition() const { return WaitCondition::FixedStep(); }
};

}  // namespace engine
