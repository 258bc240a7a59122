#include "platform/core/loop/WallClock.h"

namespace engine {

std::optional<WallClock::TimePoint>& WallClock::fixed() {
    static std::optional<TimePoint> value;
    return value;
}

WallClock::TimePoint WallClock::Now() {
    return fixed().value_or(std::chrono::system_clock::now());
}

void WallClock::Set(TimePoint now) {
    fixed() = now;
}

void WallClock::Advance(std::chrono::system_clock::duration by) {
    fixed() = Now() + by;
}

void WallClock::Reset() {
    fixed().reset();
}

}  // namespace engine
