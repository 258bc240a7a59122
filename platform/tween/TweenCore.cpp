#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/app/Debug.h"

namespace engine {

namespace {

// Negative and NaN durations (a distance over a zero speed of a tween already there) mean no time.
float SanitizedSeconds(float seconds) {
    return seconds >= 0.0f ? seconds : 0.0f;
}

}  // namespace

TweenCore::TweenCore(float duration) : duration_(SanitizedSeconds(duration)) {}

void TweenCore::SetDelay(float seconds) {
    delay_ = SanitizedSeconds(seconds);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? infiniteLoops : std::max(loops, 1);
    loopType_ = type;
}

void TweenCore::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease == Ease::Unset ? Easing::defaultEase : ease;
    overshoot_ = overshoot;
    period_ = period;
    curve_.reset();
}

void TweenCore::SetEase(AnimationCurve curve) {
    ease_ = Ease::Custom;
    curve_ = std::make_shared<const AnimationCurve>(std::move(curve));
}

void TweenCore::SetTarget(const void* target, LifeCheck targetAlive) {
    target_ = target;
    targetAlive_ = std::move(targetAlive);
}

float TweenCore::totalDuration() const {
    if (loops_ == infiniteLoops) {
        return std::numeric_limits<float>::infinity();
    }
    return delay_ + duration_ * static_cast<float>(loops_);
}

void TweenCore::Advance(float scaledDelta, float unscaledDelta) {
    if (!playing()) {
        return;
    }
    GoTo(clock_ + (ignoreTimeScale_ ? unscaledDelta : scaledDelta));
}

void TweenCore::GoTo(float time) {
    if (killed_) {
        return;
    }
    if (!Alive()) {
        Kill(false);
        return;
    }
    if (time < delay_) {
        bool wasPastDelay = clock_ >= delay_;
        clock_ = std::max(time, 0.0f);
        if (wasPastDelay) {
            Rewind();
        }
        return;
    }
    if (complete_ && time >= totalDuration()) {
        return;  // already rendered at the end
    }
    clock_ = time;
    if (!started_) {
        Begin();
        if (killed_) {
            return;
        }
    }
    if (time >= totalDuration()) {
        Finish();
        return;
    }
    complete_ = false;
    RenderLoopAt(time - delay_);
    Invoke(onUpdate_);
}

void TweenCore::Complete() {
    if (killed_ || complete_) {
        return;
    }
    if (!started_) {
        Begin();
    }
    Finish();
}

void TweenCore::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete) {
        Complete();
    }
    MarkKilled();
}

void TweenCore::MarkKilled() {
    if (!killed_) {
        killed_ = true;
        Invoke(onKill_);
        ReleaseCallbacks();
    }
}

void TweenCore::ReleaseCallbacks() {
    onStart_ = {};
    onUpdate_ = {};
    onComplete_ = {};
    onKill_ = {};
}

float TweenCore::EasedFactor(float localTime) const {
    float t = 1.0f;
    if (std::isinf(duration_))
        t = std::isinf(localTime) ? 1.0f : 0.0f;  // an endless tween stands at its start until completed
    else if (duration_ > 0.0f)
        t = localTime / duration_;
    if (curve_ != nullptr) {
        return curve_->Evaluate(curve_->startTime() + t * (curve_->endTime() - curve_->startTime()));
    }
    return Easing::Evaluate(ease_, t, overshoot_, period_);
}

void TweenCore::Invoke(const Callback& callback) {
    if (!callback) {
        return;
    }
    // A copy: the callback may kill this tween, which lets go of the callbacks it holds.
    const Callback running = callback;
    const std::shared_ptr<const Object> owner = running.owner();
    try {
        running();
    } catch (const std::exception& error) {
        Debug::LogException(std::string("Tween callback failed: ") + error.what(), owner.get());
    } catch (...) {
        Debug::LogException("Tween callback failed with an unknown exception", owner.get());
    }
}

bool TweenCore::Alive() const {
    return (!targetAlive_ || targetAlive_()) && (!linkAlive_ || linkAlive_());
}

// Back before the delay, which only a sequence does to its children: show the start values again.
void TweenCore::Rewind() {
    complete_ = false;
    if (started_) {
        Render(0.0f, 0);
    }
}

void TweenCore::Begin() {
    started_ = true;
    Startup();
    Invoke(onStart_);
}

void TweenCore::RenderLoopAt(float tweenTime) {
    int loop = 0;
    float loopTime = tweenTime;
    if (duration_ > 0.0f && std::isfinite(duration_)) {
        loop = static_cast<int>(std::floor(tweenTime / duration_));
        loopTime = tweenTime - static_cast<float>(loop) * duration_;
    }
    bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? duration_ - loopTime : loopTime, loop);
}

void TweenCore::Finish() {
    int lastLoop = std::max(loops_, 1) - 1;
    bool backwards = loopType_ == LoopType::Yoyo && lastLoop % 2 == 1;
    Render(backwards ? 0.0f : duration_, lastLoop);
    Invoke(onUpdate_);
    if (killed_ || complete_) {
        return;
    }
    complete_ = true;
    clock_ = std::max(clock_, totalDuration());
    Invoke(onComplete_);
    if (parent_ == nullptr) {
        MarkKilled();
    }
}

}  // namespace engine
