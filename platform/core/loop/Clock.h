#pragma once

namespace engine {

// The source of the engine's real time. The frame loop asks it once per frame.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started.
    virtual double Now() const = 0;
    // Called at the start of each frame, before Now is read for that frame.
    virtual void BeginFrame() {}
};

}  // namespace engine
