#pragma once

#include "platform/core/loop/Clock.h"

namespace engine {

// A clock for headless runs and tests: every frame moves it by a fixed delta; tests may also move it
// by hand (a long frame, real time passing between frames).
class VirtualClock final : public Clock {
public:
    static constexpr double kDefaultFrameDelta = 1.0 / 60.0;

    explicit VirtualClock(double frameDelta = kDefaultFrameDelta) : frameDelta_(frameDelta) {}

    double Now() const override { return now_; }
    void BeginFrame() override { now_ += frameDelta_; }

    double frameDelta() const { return frameDelta_; }
    void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double frameDelta_;
    double now_ = 0.0;
};

}  // namespace engine
