/*
 * Keeps the game's clocks in one file-local state that the frame loop advances and the getters
 * read. Once per frame BeginFrame turns the engine clock's reading into an unscaled and a scaled
 * delta, and adds the scaled one to an accumulator. BeginFixedStep then takes fixed steps out of
 * that accumulator until too little is left, and EndFixedStep closes each one.
 */
#include "platform/core/loop/Time.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"

namespace engine {
namespace {

// Steps shorter than this of a whole fixed step still count as a whole one (float drift).
constexpr double kStepTolerance = 1e-7;

struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    // Game time not yet spent on fixed steps; what is left after a frame carries over to the next.
    double fixedAccumulator = 0.0;
    double timeScale = 1.0;
    double lastFrameRealtime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

TimeState state;

}  // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
float Time::deltaTime() {
    return static_cast<float>(state.inFixedStep ? state.fixedDeltaTime : state.deltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(state.unscaledTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(state.unscaledDeltaTime);
}
float Time::fixedTime() {
    return static_cast<float>(state.fixedTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(state.fixedDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(state.timeScale);
}
int Time::frameCount() {
    return state.frameCount;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeAsDouble());
}
bool Time::inFixedTimeStep() {
    return state.inFixedStep;
}

double Time::timeAsDouble() {
    return state.inFixedStep ? state.fixedTime : state.time;
}
double Time::unscaledTimeAsDouble() {
    return state.unscaledTime;
}
double Time::realtimeAsDouble() {
    return Engine::Get().clock().Now();
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too; a step of zero would keep the fixed-step
    // loop from ever ending.
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time.fixedDeltaTime must be greater than zero.");
        return;
    }
    state.fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time.timeScale cannot be negative.");
        return;
    }
    state.timeScale = scale;
}

void Time::Reset() {
    // This also zeroes lastFrameRealtime, which suits the fresh virtual clock, starting at 0, that
    // Engine::Reset installs next.
    state = TimeState{};
}

void Time::BeginFrame(double realtimeNow) {
    // A reading behind the last one, as after a switch to a newly started clock, counts as no time
    // passed.
    const double elapsed = std::max(0.0, realtimeNow - state.lastFrameRealtime);
    state.lastFrameRealtime = realtimeNow;
    ++state.frameCount;
    state.unscaledDeltaTime = elapsed;
    state.unscaledTime += elapsed;
    // The cap bounds the game time a frame adds, whatever the time scale; it is never below one fixed step.
    const double maximumDelta = std::max<double>(kMaximumDeltaTime, state.fixedDeltaTime);
    // With the defaults, a 2 s stall adds only 1/3 s.
    state.deltaTime = std::min(elapsed * state.timeScale, maximumDelta);
    state.time += state.deltaTime;
    state.fixedAccumulator += state.deltaTime;
}

bool Time::BeginFixedStep() {
    // At 1/60 s per frame and a 0.02 s step, the first frame gathers about 0.0167 and takes no
    // step; the second reaches 0.0333, takes one and leaves 0.0133.
    if (state.fixedAccumulator + kStepTolerance < state.fixedDeltaTime)
        return false;
    // The tolerance may grant a step slightly longer than the time gathered, so the remainder is
    // held at zero.
    state.fixedAccumulator = std::max(0.0, state.fixedAccumulator - state.fixedDeltaTime);
    state.fixedTime += state.fixedDeltaTime;
    state.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() {
    state.inFixedStep = false;
}

}  // namespace engine
