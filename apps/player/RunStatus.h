#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// The status line a run without a frame or time limit prints every few seconds, so whoever started it
// sees that it is alive and what it is doing: the frame count, the frame rate since the last line, the
// active scene and the number of live engine objects.
class RunStatus {
public:
    using Clock = std::chrono::steady_clock;

    // The first interval starts at `start`, with no frames run yet.
    RunStatus(Clock::time_point start, Clock::duration interval);

    // True once an interval has passed since the last line (or the start).
    bool IsDue(Clock::time_point now) const;

    // The line for the interval ending at `now`, which starts the next one. `frames` counts every frame
    // of the run so far.
    std::string Report(Clock::time_point now, long long frames, std::string_view scene, std::size_t objects);

private:
    Clock::duration interval_;
    Clock::time_point intervalStart_;
    long long intervalStartFrame_ = 0;
};
