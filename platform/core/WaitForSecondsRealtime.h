#pragma once

#include "platform/core/ScheduledAwaiter.h"
#include "platform/core/WaitCondition.h"

namespace engine {

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    CancellationToken cancellationToken;

    WaitCondition condition() const { return WaitCondition::RealSeconds(seconds); }
};

}  // namespace engine
