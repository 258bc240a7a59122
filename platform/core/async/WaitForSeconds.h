#pragma once

#include <utility>

#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// Waits this many seconds of game time: it stands still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float secondsValue, CancellationToken token = {})
        : seconds(std::move(secondsValue)), cancellationToken(std::move(token)) {}

    float seconds;
    CancellationToken cancellationToken;

    WaitCondition condition() const { return WaitCondition::GameSeconds(seconds); }
};

}  // namespace engine
