/*
 * Runs engine frames for tests, bounded by real time or by the world's own clock.
 */
#include "tests/support/foundation/FrameDriver.h"

#include <thread>

#include "platform/net/WebRequests.h"

namespace brenloch::test {
namespace {

void RunFrame(brenloch::test::EngineWorld& world) {
    // Polling first lets the step that follows see the replies that have arrived.
    engine::WebRequests::Poll();
    world.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace

bool RunFramesUntil(brenloch::test::EngineWorld& world, const std::function<bool()>& done,
                    std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        RunFrame(world);
    }
    return true;
}

void DrainWebRequests(brenloch::test::EngineWorld& world) {
    // The result is ignored: after the default limit of 10 seconds the drain goes on even if a
    // request is still active.
    RunFramesUntil(world, [] { return engine::WebRequests::activeCount() == 0; });
    RunFramesFor(world, 0.1);
}

void RunFramesFor(brenloch::test::EngineWorld& world, double seconds) {
    // Measured on the world's clock, so it ends only if stepping advances that clock.
    const double until = world.clock().Now() + seconds;
    while (world.clock().Now() < until) {
        RunFrame(world);
    }
}

}  // namespace brenloch::test
