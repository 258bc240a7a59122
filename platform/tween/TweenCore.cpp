/*
 * Moves a tween's clock and turns the time into a rendered value. Advance renders the plain
 * in-between case itself and leaves the rest to GoTo, which checks that the tween is alive, waits
 * out the delay, calls Begin once and then renders or calls Finish. Delay, duration and loops feed
 * endTime_, so a change to one of them must end in UpdateTiming.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/app/Debug.h"
#include "platform/core/memory/BlockPool.h"

namespace engine {

namespace {

// Negative and NaN durations (a distance over a zero speed of a tween already there) mean no time.
float SanitizedSeconds(float seconds) {
    // NaN fails the comparison and so becomes 0; std::max(seconds, 0.0f) would let it through.
    return seconds >= 0.0f ? seconds : 0.0f;
}

// How far into a loop of the given duration a time is, from 0 to 1. An endless tween stands at its
// start until completed; a tween of no duration is always at its end.
float LoopProgress(float loopTime, float duration) {
    // Answered before the division, since infinity over infinity would give NaN.
    if (std::isinf(duration)) {
        return std::isinf(loopTime) ? 1.0f : 0.0f;
    }
    return duration > 0.0f ? loopTime / duration : 1.0f;
}

}  // namespace

TweenCore::TweenCore(float duration) : duration_(SanitizedSeconds(duration)) {
    UpdateTiming();
}

void TweenCore::SetDelay(float seconds) {
    delay_ = SanitizedSeconds(seconds);
    UpdateTiming();
}

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? infiniteLoops : std::max(loops, 1);
    loopType_ = type;
    UpdateTiming();
}

void TweenCore::UpdateTiming() {
    // A delay of 0.5 and 3 loops of 2 seconds end at 6.5. Endless loops are stored as -1, which in
    // the product would put the end before the delay is over.
    endTime_ = loops_ == infiniteLoops ? std::numeric_limits<float>::infinity()
                                       : delay_ + duration_ * static_cast<float>(loops_);
    // RenderLoopAt divides by the duration and casts the result to int, which a duration of 0
    // would break. The bit keeps such tweens out of the inline path in Advance and sends RenderAt
    // to RenderUnevenLoop.
    if (duration_ > 0.0f && duration_ < std::numeric_limits<float>::infinity()) {
        Clear(kUneven);
    } else {
        Set(kUneven);
    }
}

void TweenCore::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease == Ease::Unset ? Easing::defaultEase : ease;
    overshoot_ = overshoot;
    period_ = period;
    // Lets go of a curve set earlier, which the new ease replaces.
    if (attachments_ != nullptr) {
        attachments_->curve.reset();
    }
}

void TweenCore::SetEase(AnimationCurve curve) {
    ease_ = Ease::Custom;
    Attached().curve = std::make_shared<const AnimationCurve>(std::move(curve));
}

const std::string& TweenCore::id() const {
    static const std::string none;
    return attachments_ != nullptr ? attachments_->id : none;
}

void TweenCore::RenderAt(float tweenTime) {
    if (HasAny(kUneven)) {
        RenderUnevenLoop(tweenTime);
    } else {
        RenderLoopAt(tweenTime);
    }
}

void TweenCore::RenderUnevenLoop(float tweenTime) {
    RenderProgress(LoopProgress(tweenTime, duration_), 0);
}

float TweenCore::CurveFactor(float progress) const {
    const AnimationCurve& curve = *attachments_->curve;
    // Stretches the progress over the curve's own time span: with keys from 1 to 3, a progress of
    // 0.25 reads the curve at 1.5.
    return curve.Evaluate(curve.startTime() + progress * (curve.endTime() - curve.startTime()));
}

TweenCore::Attachments& TweenCore::Attached() {
    if (attachments_ == nullptr) {
        attachments_ = std::make_unique<Attachments>();
        // Takes the tween off the inline path in Advance for good, as only GoTo asks the life
        // check and runs the callbacks.
        Set(kAttached);
    }
    return *attachments_;
}

void TweenCore::AdvanceThroughGoTo(float time) {
    if (playing() && !nested()) {
        GoTo(time);
    }
}

void TweenCore::GoTo(float time) {
    if (!active()) {
        return;
    }
    if (!Alive()) {
        Kill(false);
        return;
    }
    if (time < delay_) {
        // Only the step that crosses back over the delay shows the start values again; further
        // moves within the delay just set the clock.
        bool wasPastDelay = clock_ >= delay_;
        clock_ = std::max(time, 0.0f);
        if (wasPastDelay) {
            Rewind();
        }
        return;
    }
    if (complete() && time >= endTime_) {
        return;  // already rendered at the end
    }
    clock_ = time;
    if (!started()) {
        Begin();
        // The start callback may have killed the tween, and then nothing more is rendered.
        if (!active()) {
            return;
        }
    }
    if (time >= endTime_) {
        Finish();
        return;
    }
    // The time is before the end here, so a completed tween that its sequence moves back counts as
    // running again.
    Clear(kComplete);
    RenderAt(time - delay_);
    InvokeAttached(&Attachments::onUpdate);
}

void TweenCore::Complete() {
    if (!active() || complete()) {
        return;
    }
    if (!started()) {
        Begin();
    }
    Finish();
}

void TweenCore::Kill(bool complete) {
    if (!active()) {
        return;
    }
    if (complete) {
        Complete();
    }
    // Does nothing when Complete has already killed a top-level tween; a nested one is still
    // active here and ends now.
    MarkKilled();
}

void TweenCore::MarkKilled() {
    if (active()) {
        // Set before the callback runs, so a Kill from inside OnKill returns at once and the
        // callback runs a single time.
        Set(kKilled);
        InvokeAttached(&Attachments::onKill);
        ReleaseCallbacks();
    }
}

void TweenCore::ReleaseCallbacks() {
    if (attachments_ != nullptr) {
        attachments_->onStart = {};
        attachments_->onUpdate = {};
        attachments_->onComplete = {};
        attachments_->onKill = {};
    }
}

void TweenCore::Invoke(const Callback& callback) {
    if (!callback) {
        return;
    }
    // A copy: the callback may kill this tween, which lets go of the callbacks it holds.
    const Callback running = callback;
    // Held through the call, so the owner still exists for the log even if the callback drops the
    // last other reference to it.
    const std::shared_ptr<const Object> owner = running.owner();
    try {
        running();
    } catch (const std::exception& error) {
        Debug::LogException(std::string("Tween callback failed: ") + error.what(), owner.get());
    } catch (...) {
        Debug::LogException("Tween callback failed with an unknown exception", owner.get());
    }
}

bool TweenCore::AttachedAlive() const {
    return !attachments_->linkAlive || attachments_->linkAlive();
}

void* TweenCore::Attachments::operator new(std::size_t bytes) {
    return BlockPool::Allocate(bytes);
}

void TweenCore::Attachments::operator delete(void* block, std::size_t bytes) noexcept {
    BlockPool::Release(block, bytes);
}

// Back before the delay, which only a sequence does to its children: show the start values again.
void TweenCore::Rewind() {
    Clear(kComplete);
    // Started stays set, so the start values already read are used again and Startup does not run
    // twice.
    if (started()) {
        RenderProgress(LoopProgress(0.0f, duration_), 0);
    }
}

void TweenCore::Begin() {
    Clear(kUnstarted);
    Startup();
    InvokeAttached(&Attachments::onStart);
}

void TweenCore::Finish() {
    // An endless tween finishes as if in its first loop. A yoyo of 2 loops has last loop 1, which
    // is odd, so it ends at its start value; one of 3 loops ends at its end value.
    int lastLoop = std::max(loops_, 1) - 1;
    bool backwards = loopType_ == LoopType::Yoyo && lastLoop % 2 == 1;
    RenderProgress(backwards ? LoopProgress(0.0f, duration_) : 1.0f, lastLoop);
    InvokeAttached(&Attachments::onUpdate);
    // The update callback may have killed or completed the tween, and completion must not be
    // raised after a kill or a second time.
    if (!active() || complete()) {
        return;
    }
    Set(kComplete);
    // After an early Complete the elapsed time reads as the whole duration; a clock already past
    // the end is kept.
    clock_ = std::max(clock_, totalDuration());
    InvokeAttached(&Attachments::onComplete);
    // A nested tween stays active so that its sequence can move it back and play it again.
    if (!nested()) {
        MarkKilled();
    }
}

}  // namespace engine
