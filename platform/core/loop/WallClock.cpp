/*
 * Answers "now" from one shared state with three modes: following the engine clock, fixed, or,
 * with neither value set, the system clock.
 */
#include "platform/core/loop/WallClock.h"

#include "platform/core/loop/Engine.h"

namespace engine {

WallClock::State& WallClock::state() {
    static State value;
    return value;
}

WallClock::TimePoint WallClock::Now() {
    const State& current = state();
    if (current.engineClockStart) {
        const std::chrono::duration<double> elapsed(Engine::Get().clock().Now());
        return *current.engineClockStart +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    }
    return current.fixed.value_or(std::chrono::system_clock::now());
}

void WallClock::Set(TimePoint now) {
    state() = State{now, std::nullopt};
}

void WallClock::Advance(std::chrono::system_clock::duration by) {
    // Ends in the fixed mode whichever mode was active, so a clock that followed the engine stands
    // still afterwards.
    Set(Now() + by);
}

void WallClock::FollowEngineClock(TimePoint start) {
    state() = State{std::nullopt, start};
}

void WallClock::Reset() {
    state() = State{};
}

}  // namespace engine
