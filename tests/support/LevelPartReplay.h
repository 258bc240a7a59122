#pragma once

#include <cstddef>
#include <vector>

#include "platform/input/events/InputReplay.h"

namespace brenloch::test {

// The demo road's replay (content/replays/level1.replay) from its level part on, for tests that load
// level 1 themselves instead of passing the account and title screens: each timed event is queued at
// the first frame that starts once its moment has come on the road's clock, which runs kLevelLead
// seconds ahead of the level (on the road the level is up a moment before its part starts).
class LevelPartReplay {
public:
    // The road's events from this moment of its clock on are played in level 1.
    static constexpr double kLevelPartStart = 12.0;
    static constexpr double kLevelLead = 1.0;

    LevelPartReplay();

    bool timedThroughout() const { return replay_.frameEvents().empty(); }
    // Whether every event of the level part was queued.
    bool done() const { return next_ == events_.size(); }

    void QueueDue(double secondsSinceLevelUp);

private:
    engine::InputReplay replay_;
    std::vector<engine::InputReplay::TimedEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace brenloch::test
