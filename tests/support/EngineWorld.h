#pragma once

#include <chrono>
#include <functional>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/VirtualClock.h"

namespace brenloch::test {

// A fresh engine world for one test: the engine is reset when it is made and when it goes, the clock
// is virtual (a fixed delta per frame), and the test steps frames by hand. Everything logged
// meanwhile is captured in log().
class EngineWorld {
public:
    explicit EngineWorld(double frameDelta = engine::VirtualClock::kDefaultFrameDelta);
    ~EngineWorld();
    EngineWorld(const EngineWorld&) = delete;
    EngineWorld& operator=(const EngineWorld&) = delete;

    // Runs `frames` frames of the clock's frame delta.
    void Step(int frames = 1);
    // Runs one frame that lasts `seconds` (a long or short frame), then goes back to the usual delta.
    void StepFrameOf(double seconds);
    // Runs frames until at least `seconds` have passed on the clock; returns the number of frames.
    int StepSeconds(double seconds);
    // Runs frames with a short real-time pause between them (for downloads and other outside work) until
    // done() holds or the real-time limit passes; true when done() held.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));

    // The engine's clock of the moment: a reset in the middle of a test puts in a fresh one.
    engine::VirtualClock& clock() { return *engine::Engine::Get().virtualClock(); }
    engine::LogCapture& log() { return log_; }

private:
    engine::LogCapture log_;
};

}  // namespace brenloch::test
