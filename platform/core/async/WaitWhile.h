#pragma once

#include <functional>
#include <utility>

#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// GCC 12 destroys a temporary twice when a lambda that captures by value is created inside the
// co_await expression itself; with such a lambda, build the wait as a named object and await that.
// Waits as long as the predicate holds; it is checked once per frame, after Update.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicateValue, CancellationToken token = {})
        : predicate(std::move(predicateValue)), cancellationToken(std::move(token)) {}

    std::function<bool()> predicate;
    CancellationToken cancellationToken;

    WaitCondition condition() const {
        return WaitCondition::Until([predicate = predicate] { return !predicate(); });
    }
};

}  // namespace engine
