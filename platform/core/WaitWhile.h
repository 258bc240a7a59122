#pragma once

#include <functional>

#include "platform/core/ScheduledAwaiter.h"
#include "platform/core/WaitCondition.h"

namespace engine {

// Waits as long as the predicate holds; it is checked once per frame, after Update.
struct WaitWhile {
    std::function<bool()> predicate;
    CancellationToken cancellationToken;

    WaitCondition condition() const {
        return WaitCondition::Until([predicate = predicate] { return !predicate(); });
    }
};

}  // namespace engine
