/*
 * Replays the recorded input of the level part: the constructor keeps the timed events from
 * kLevelPartStart on, and QueueDue hands them to the input system as time passes.
 */
#include "tests/support/LevelPartReplay.h"

#include "platform/input/InputSystem.h"
#include "tests/support/BundledContent.h"

namespace brenloch::test {

LevelPartReplay::LevelPartReplay()
    : replay_(engine::InputReplay::Load(BundledContent::Folder() / "replays/level1.replay")) {
    for (const engine::InputReplay::TimedEvent& timed : replay_.timeEvents()) {
        if (timed.at >= kLevelPartStart)
            events_.push_back(timed);
    }
}

void LevelPartReplay::QueueDue(double secondsSinceLevelUp) {
    // The road's clock reads 12 - 1 = 11 when the level comes up, so an event at 12.5 is due after
    // 1.5 seconds.
    const double roadTime = kLevelPartStart - kLevelLead + secondsSinceLevelUp;
    // next_ moves only forward, so no event is queued twice; stopping at the first one not yet due
    // relies on time order.
    for (; next_ < events_.size() && events_[next_].at <= roadTime; ++next_)
        engine::InputSystem::QueueEvent(events_[next_].event);
}

}  // namespace brenloch::test
