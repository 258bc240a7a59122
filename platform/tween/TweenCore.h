#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/math/AnimationCurve.h"
#include "platform/core/object/OwnedCallback.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"

namespace engine {

class SequenceCore;

// The running state of one tween, sequence or delayed call. Its clock counts seconds since the tween
// was first updated, delay included; GoTo moves the clock and renders the value there. Handles
// (Tween, Sequence) and the TweenManager share it, so a handle outlives the tween safely.
class TweenCore {
public:
    using Callback = OwnedCallback<>;
    using LifeCheck = std::function<bool()>;
    static constexpr int infiniteLoops = -1;

    explicit TweenCore(float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetEase(Ease ease, float overshoot, float period);
    void SetEase(AnimationCurve curve);
    void SetRelative(bool relative) { relative_ = relative; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void SetId(std::string id) { Attached().id = std::move(id); }
    void SetTarget(const void* target, LifeCheck targetAlive);
    void SetLink(LifeCheck linkAlive) { Attached().linkAlive = std::move(linkAlive); }
    void SetOnStart(Callback callback) { Attached().onStart = std::move(callback); }
    void SetOnUpdate(Callback callback) { Attached().onUpdate = std::move(callback); }
    void SetOnComplete(Callback callback) { Attached().onComplete = std::move(callback); }
    void SetOnKill(Callback callback) { Attached().onKill = std::move(callback); }

    // Moves the clock on by the delta of the tween's own time base.
    void Advance(float scaledDelta, float unscaledDelta) {
        if (playing()) {
            GoTo(clock_ + (ignoreTimeScale_ ? unscaledDelta : scaledDelta));
        }
    }
    void GoTo(float time);
    // Jumps to the end value and raises the completion; a top-level tween is then killed.
    void Complete();
    // Ends the tween; OnKill runs, OnComplete only when complete is set and the tween had not ended.
    void Kill(bool complete);
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }

    bool active() const { return !killed_; }
    bool playing() const { return !killed_ && playing_ && !complete_; }
    bool complete() const { return complete_; }
    bool started() const { return started_; }
    bool nested() const { return parent_ != nullptr; }
    float delay() const { return delay_; }
    float duration() const { return duration_; }
    int loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    float totalDuration() const {
        if (loops_ == infiniteLoops) {
            return std::numeric_limits<float>::infinity();
        }
        return delay_ + duration_ * static_cast<float>(loops_);
    }
    float elapsed() const { return clock_; }
    const void* target() const { return target_; }
    const std::string& id() const;
    bool ignoreTimeScale() const { return ignoreTimeScale_; }

protected:
    // Reads the start values; runs once, when the delay is over.
    virtual void Startup() {}
    // Sets the value at progress (0 = its start, 1 = its end) through the loop with the given index.
    virtual void Render(float progress, int loop) = 0;

    // The ease (or the custom curve) at a progress through the loop.
    float EasedFactor(float progress) const {
        if (ease_ == Ease::Custom && attachments_ != nullptr && attachments_->curve != nullptr) {
            const AnimationCurve& curve = *attachments_->curve;
            return curve.Evaluate(curve.startTime() + progress * (curve.endTime() - curve.startTime()));
        }
        return Easing::Evaluate(ease_, progress, overshoot_, period_);
    }
    bool relative() const { return relative_; }
    LoopType loopType() const { return loopType_; }
    void SetDuration(float duration) { duration_ = duration; }
    // Runs a user callback; an exception is logged with its owner instead of unwinding through the
    // tween update.
    void Invoke(const Callback& callback);

private:
    friend class SequenceCore;

    // What only some tweens are given: an id, a custom ease curve, life checks and callbacks. Kept apart and
    // made when the first of them is set, so that the state read on every update stays small and close
    // together.
    struct Attachments {
        std::string id;
        std::shared_ptr<const AnimationCurve> curve;
        LifeCheck targetAlive;
        LifeCheck linkAlive;
        Callback onStart;
        Callback onUpdate;
        Callback onComplete;
        Callback onKill;
    };

    Attachments& Attached();
    // Runs the callback of the attachments that member names, when there is one.
    void InvokeAttached(Callback Attachments::*member) {
        if (attachments_ != nullptr) {
            Invoke((*attachments_).*member);
        }
    }
    bool Alive() const { return attachments_ == nullptr || AttachedAlive(); }
    bool AttachedAlive() const;
    void Rewind();
    void Begin();
    void Finish();
    void MarkKilled();
    // An ended tween calls nothing more: it lets go of its callbacks and the owners they keep, so a
    // handle kept by an owner makes no cycle with it.
    void ReleaseCallbacks();

    // Read on every update.
    float clock_ = 0.0f;
    float delay_ = 0.0f;
    float duration_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Easing::defaultEase;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    bool relative_ = false;
    bool ignoreTimeScale_ = false;
    float overshoot_ = Easing::defaultOvershoot;
    float period_ = 0.0f;
    SequenceCore* parent_ = nullptr;
    const void* target_ = nullptr;
    std::unique_ptr<Attachments> attachments_;
};

}  // namespace engine
