#pragma once

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// Waits until the end of the current frame, after LateUpdate and the animators (co_await EndOfFrame{} in a
// coroutine or a task).
struct EndOfFrame {
    // For tasks: cancels the wait.
    CancellationToken cancellationToken;

    WaitCondition condition() const { return WaitCondition::EndOfFrame(); }
};

using WaitForEndOfFrame = EndOfFrame;

}  // namespace engine
