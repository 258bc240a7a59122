#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/app/Debug.h"

namespace engine {

namespace {

// Negative and NaN durations (a distance over a zero speed of a tween already there) mean no time.
float SanitizedSeconds(float seconds) {
    return seconds >= 0.0f ? seconds : 0.0f;
}

// How far into a loop of the given duration a time is, from 0 to 1. An endless tween stands at its
// start until completed; a tween of no duration is always at its end.
float LoopProgress(float loopTime, float duration) {
    if (std::isinf(duration)) {
        return std::isinf(loopTime) ? 1.0f : 0.0f;
    }
    return duration > 0.0f ? loopTime / duration : 1.0f;
}

struct PlaceInLoops {
    int loop;
    float progress;
};

// Where a time after the delay falls: the loop it is in and the progress through that loop, counted
// back from the loop's end on the odd loops of a yoyo.
PlaceInLoops FindPlaceInLoops(float tweenTime, float duration, LoopType type) {
    int loop = 0;
    float progress = 0.0f;
    if (duration > 0.0f && std::isfinite(duration)) {
        const float loops = tweenTime / duration;
        loop = static_cast<int>(loops);  // the time is past the delay: never negative
        progress = loops - static_cast<float>(loop);
    } else {
        progress = LoopProgress(tweenTime, duration);
    }
    bool backwards = type == LoopType::Yoyo && loop % 2 == 1;
    return {loop, backwards ? 1.0f - progress : progress};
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
    if (attachments_ != nullptr) {
        attachments_->curve.reset();
    }
}

void TweenCore::SetEase(AnimationCurve curve) {
    ease_ = Ease::Custom;
    Attached().curve = std::make_shared<const AnimationCurve>(std::move(curve));
}

void TweenCore::SetTarget(const void* target, LifeCheck targetAlive) {
    target_ = target;
    if (targetAlive || attachments_ != nullptr) {
        Attached().targetAlive = std::move(targetAlive);
    }
}

const std::string& TweenCore::id() const {
    static const std::string none;
    return attachments_ != nullptr ? attachments_->id : none;
}

TweenCore::Attachments& TweenCore::Attached() {
    if (attachments_ == nullptr) {
        attachments_ = std::make_unique<Attachments>();
    }
    return *attachments_;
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
    const PlaceInLoops place = FindPlaceInLoops(time - delay_, duration_, loopType_);
    Render(place.progress, place.loop);
    InvokeAttached(&Attachments::onUpdate);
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
    const Attachments& a = *attachments_;
    return (!a.targetAlive || a.targetAlive()) && (!a.linkAlive || a.linkAlive());
}

// Back before the delay, which only a sequence does to its children: show the start values again.
void TweenCore::Rewind() {
    complete_ = false;
    if (started_) {
        Render(LoopProgress(0.0f, duration_), 0);
    }
}

void TweenCore::Begin() {
    started_ = true;
    Startup();
    InvokeAttached(&Attachments::onStart);
}

void TweenCore::Finish() {
    int lastLoop = std::max(loops_, 1) - 1;
    bool backwards = loopType_ == LoopType::Yoyo && lastLoop % 2 == 1;
    Render(backwards ? LoopProgress(0.0f, duration_) : 1.0f, lastLoop);
    InvokeAttached(&Attachments::onUpdate);
    if (killed_ || complete_) {
        return;
    }
    complete_ = true;
    clock_ = std::max(clock_, totalDuration());
    InvokeAttached(&Attachments::onComplete);
    if (parent_ == nullptr) {
        MarkKilled();
    }
}

}  // namespace engine
