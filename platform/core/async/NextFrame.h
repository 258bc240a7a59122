#pragma once

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// Waits until the next frame (co_await NextFrame{} in a coroutine or a task).
struct NextFrame {
    // For tasks: cancels the wait.
    CancellationToken cancellationToken;

    WaitCondition condition() const { return WaitCondition::NextFrame(); }
};

}  // namespace engine
