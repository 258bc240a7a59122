/*
 * Measures the frame rate between status lines: Report restarts the interval that IsDue checks.
 */
#include "apps/player/RunStatus.h"

#include <fmt/format.h>

RunStatus::RunStatus(Clock::time_point start, Clock::duration interval)
    : interval_(interval), intervalStart_(start) {}

bool RunStatus::IsDue(Clock::time_point now) const {
    return now - intervalStart_ >= interval_;
}

std::string RunStatus::Report(Clock::time_point now, long long frames, std::string_view scene,
                              std::size_t objects) {
    const double seconds = std::chrono::duration<double>(now - intervalStart_).count();
    // 300 frames in 5 s give 60.0; an empty interval gives 0.0, not a division by zero.
    const double framesPerSecond =
        seconds > 0 ? static_cast<double>(frames - intervalStartFrame_) / seconds : 0.0;
    // Counting from `now`, not from when the line fell due, keeps a late line from causing
    // catch-up lines.
    intervalStart_ = now;
    intervalStartFrame_ = frames;
    return fmt::format("player: frame {}, {:.1f} frames/s, scene '{}', {} objects", frames, framesPerSecond,
                       scene, objects);
}
