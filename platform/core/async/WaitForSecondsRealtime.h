#pragma once

#include <utility>

#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float secondsValue, CancellationToken token = {})
        : seconds(std::move(secondsValue)), cancellationToken(std::move(token)) {}

    float seconds;
    CancellationToken cancellationToken;

    WaitCondition condition() const { return WaitCondition::RealSeconds(seconds); }
};

}  // namespace engine
