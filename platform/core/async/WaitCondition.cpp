/*
 * Makes the conditions that suspended frames wait for and tells when they are met. Each one notes
 * the frame it was made in, and the timed ones an absolute due time, so nothing has to be counted
 * down. The scheduler matches phase() to the running pass first and only then asks IsReady().
 */
#include "platform/core/async/WaitCondition.h"

#include "platform/core/loop/Time.h"

namespace engine {
namespace {

// Due times this close count as reached (sums of frame deltas drift).
constexpr double kDueTolerance = 1e-6;

}  // namespace

WaitCondition::WaitCondition(Kind kind, double due) : kind_(kind), frame_(Time::frameCount()), due_(due) {}

WaitCondition WaitCondition::NextFrame() {
    return {Kind::NextFrame, 0.0};
}

WaitCondition WaitCondition::GameSeconds(double seconds) {
    return {Kind::GameSeconds, Time::timeAsDouble() + seconds};
}

WaitCondition WaitCondition::RealSeconds(double seconds) {
    return {Kind::RealSeconds, Time::realtimeAsDouble() + seconds};
}

WaitCondition WaitCondition::EndOfFrame() {
    return {Kind::EndOfFrame, 0.0};
}

WaitCondition WaitCondition::FixedStep() {
    return {Kind::FixedStep, 0.0};
}

WaitCondition WaitCondition::Until(std::function<bool()> predicate) {
    WaitCondition condition(Kind::Until, 0.0);
    condition.predicate_ = std::move(predicate);
    return condition;
}

WaitCondition::Phase WaitCondition::phase() const {
    switch (kind_) {
        case Kind::EndOfFrame:
            return Phase::EndOfFrame;
        case Kind::FixedStep:
            return Phase::FixedStep;
        case Kind::NextFrame:
        case Kind::GameSeconds:
        case Kind::RealSeconds:
        case Kind::Until:
            return Phase::Frame;
    }
    return Phase::Frame;
}

bool WaitCondition::IsReady() const {
    // Keeps a wait of 0 seconds from ending in the frame that began it.
    const bool laterFrame = Time::frameCount() > frame_;
    switch (kind_) {
        case Kind::NextFrame:
            return laterFrame;
        case Kind::GameSeconds:
            // With a due time of 2.0, a clock at 1.9999995 already counts as reached.
            return laterFrame && Time::timeAsDouble() + kDueTolerance >= due_;
        case Kind::RealSeconds:
            return laterFrame && Time::realtimeAsDouble() + kDueTolerance >= due_;
        case Kind::EndOfFrame:
        // Reaching the pass is the whole condition, so this answer means something only within the
        // matching phase.
        case Kind::FixedStep:
            return true;
        // Has no later-frame check, so it can end in the frame it was made in.
        case Kind::Until:
            return predicate_();
    }
    return true;
}

}  // namespace engine
