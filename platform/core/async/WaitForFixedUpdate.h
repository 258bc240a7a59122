#pragma once

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/WaitCondition.h"
#include "platform/core/loop/Time.h"

namespace engine {

// Waits until a fixed step (its FixedUpdates and the physics) has run after the wait began (co_await
// WaitForFixedUpdate{} in a coroutine or a task). The wait ends in the frame's coroutine pass after that
// step; a frame without a fixed step, as at time scale 0, does not end it.
struct WaitForFixedUpdate {
    // For tasks: cancels the wait.
    CancellationToken cancellationToken;

    WaitCondition condition() const {
        return WaitCondition::Until([begun = Time::fixedTime()] { return Time::fixedTime() > begun; });
    }
};

}  // namespace engine
