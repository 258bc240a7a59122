#pragma once

#include <functional>

namespace engine {

// What a suspended coroutine or task waits for. Waits on time resume no earlier than the next
// frame; an end-of-frame wait resumes at the end of the current frame; a fixed-step wait resumes after
// the next fixed step (its FixedUpdates and physics), however many a frame has.
class WaitCondition {
public:
    enum class Phase { Frame, FixedStep, EndOfFrame };

    static WaitCondition NextFrame();
    static WaitCondition GameSeconds(double seconds);
    static WaitCondition RealSeconds(double seconds);
    static WaitCondition EndOfFrame();
    static WaitCondition FixedStep();
    static WaitCondition Until(std::function<bool()> predicate);

    Phase phase() const;
    bool IsReady() const;

private:
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Until };

    WaitCondition(Kind kind, double due);

    Kind kind_;
    int frame_;
    double due_;
    std::function<bool()> predicate_;
};

}  // namespace engine
