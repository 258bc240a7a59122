#include "tests/support/EngineWorld.h"

#include "platform/core/app/Application.h"
#include "platform/core/loop/WallClock.h"

namespace brenloch::test {

EngineWorld::EngineWorld(double frameDelta) {
    engine::Engine& engine = engine::Engine::Get();
    engine.Reset();
    engine::Application::ResetState();
    engine::WallClock::Reset();
    clock_ = &engine.UseVirtualClock(frameDelta);
}

EngineWorld::~EngineWorld() {
    engine::Engine::Get().Reset();
    engine::WallClock::Reset();
}

void EngineWorld::Step(int frames) {
    engine::Engine::Get().loop().RunFrames(frames);
}

void EngineWorld::StepFrameOf(double seconds) {
    const double usual = clock_->frameDelta();
    clock_->SetFrameDelta(seconds);
    Step();
    clock_->SetFrameDelta(usual);
}

int EngineWorld::StepSeconds(double seconds) {
    const double until = clock_->Now() + seconds - 1e-9;
    int frames = 0;
    while (clock_->Now() < until) {
        Step();
        ++frames;
    }
    return frames;
}

}  // namespace brenloch::test
