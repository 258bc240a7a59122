#pragma once

#include "platform/core/ScheduledAwaiter.h"
#include "platform/core/WaitCondition.h"

namespace engine {

// Waits this many seconds of game time: it stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0.0f;
    CancellationToken cancellationToken;

    WaitCondition condition() const { return WaitCondition::GameSeconds(seconds); }
};

}  // namespace engine
