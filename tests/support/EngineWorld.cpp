/*
 * Drives the engine singleton by hand for one test: construction clears its global state and
 * installs the virtual clock, and the stepping methods all advance the loop through Step.
 * Durations are measured on that clock, except in StepUntil, whose limit is real time.
 */
#include "tests/support/EngineWorld.h"

#include <thread>

#include "platform/core/app/Application.h"
#include "platform/core/loop/WallClock.h"
#include "platform/ui/controls/TouchScreenKeyboard.h"

namespace brenloch::test {

EngineWorld::EngineWorld(double frameDelta) {
    engine::Engine& engine = engine::Engine::Get();
    engine.Reset();
    engine::Application::ResetState();
    engine::WallClock::Reset();
    engine::TouchScreenKeyboard::ResetState();
    // Comes after the reset, which would put a fresh clock in place of this one.
    engine.UseVirtualClock(frameDelta);
}

EngineWorld::~EngineWorld() {
    engine::Engine::Get().Reset();
    engine::WallClock::Reset();
}

void EngineWorld::Step(int frames) {
    engine::Engine::Get().loop().RunFrames(frames);
}

void EngineWorld::StepFrameOf(double seconds) {
    const double usual = clock().frameDelta();
    clock().SetFrameDelta(seconds);
    Step();
    // clock() is looked up anew, so the delta goes back to the clock in use after the frame.
    clock().SetFrameDelta(usual);
}

int EngineWorld::StepSeconds(double seconds) {
    // The tolerance absorbs rounding: ten frames of 0.1 may add up to 0.9999999999999999, which
    // would otherwise cost an eleventh frame for one second.
    const double until = clock().Now() + seconds - 1e-9;
    int frames = 0;
    while (clock().Now() < until) {
        Step();
        ++frames;
    }
    return frames;
}

bool EngineWorld::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the limit, so one that already holds runs no frame, and one
    // met by the last frame still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace brenloch::test
