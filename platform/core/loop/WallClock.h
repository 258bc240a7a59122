#pragma once

#include <chrono>
#include <optional>

namespace engine {

// The local date and time ("now") as the game reads it. Tests set it to a fixed moment and move it
// by hand; headless runs on the virtual clock let it start at a fixed moment and move with the engine's
// clock; otherwise it is the system clock.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static void Set(TimePoint now);
    static void Advance(std::chrono::system_clock::duration by);
    // From now on `start` plus the engine clock's seconds.
    static void FollowEngineClock(TimePoint start);
    // Back to the system clock.
    static void Reset();

private:
    struct State {
        std::optional<TimePoint> fixed;
        // Set while it follows the engine clock: the moment of its 0.
        std::optional<TimePoint> engineClockStart;
    };
    static State& state();
};

}  // namespace engine
