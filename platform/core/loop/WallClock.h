#pragma once

#include <chrono>
#include <optional>

namespace engine {

// The local date and time ("now") as the game reads it. Tests set it to a fixed moment and move it
// by hand; otherwise it is the system clock.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static void Set(TimePoint now);
    static void Advance(std::chrono::system_clock::duration by);
    // Back to the system clock.
    static void Reset();

private:
    static std::optional<TimePoint>& fixed();
};

}  // namespace engine
