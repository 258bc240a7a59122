#pragma once

namespace engine {

// The engine's clocks as the game reads them. Game (scaled) time moves by the frame's delta times
// the time scale; unscaled time by the frame's delta; inside FixedUpdate time and deltaTime are the
// fixed step's. The frame loop advances them; Reset returns to the start-up values.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    // Longest game-time step of one frame (deltaTime after the time scale), so a stall does not turn into
    // a burst of fixed steps; a fixed step longer than this is the limit instead.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Negative scales are refused with an error.
    static void SetTimeScale(float scale);
    static int frameCount();
    // Seconds of the engine clock since start-up, also between frames.
    static float realtimeSinceStartup();
    static bool inFixedTimeStep();

    // Game time as the frame loop and schedulers keep it (in double, so long runs stay exact).
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeAsDouble();

private:
    friend class FrameLoop;
    friend class Engine;

    static void Reset();
    static void BeginFrame(double realtimeNow);
    // Takes one fixed step out of the accumulated game time, if a whole one is there.
    static bool BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
