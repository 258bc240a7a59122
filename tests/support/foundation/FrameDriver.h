#pragma once

#include <chrono>
#include <functional>

#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// Steps the world's frames (web requests polled before each) until done() holds or the real-time limit
// passes; true when done() held. A short sleep per frame lets loopback servers answer.
bool RunFramesUntil(brenloch::test::EngineWorld& world, const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(10));

// Steps frames until no web request is in flight, then a few more so the tasks awaiting them finish.
void DrainWebRequests(brenloch::test::EngineWorld& world);

// Steps frames until the given clock time has passed.
void RunFramesFor(brenloch::test::EngineWorld& world, double seconds);

}  // namespace brenloch::test
