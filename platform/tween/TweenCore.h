#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/math/AnimationCurve.h"
#include "platform/core/object/OwnedCallback.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"

namespace engine {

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
    void SetTarget(const void* target) { target_ = target; }
    void SetLink(LifeCheck linkAlive) { Attached().linkAlive = std::move(linkAlive); }
    void SetOnStart(Callback callback) { Attached().onStart = std::move(callback); }
    void SetOnUpdate(Callback callback) { Attached().onUpdate = std::move(callback); }
    void SetOnComplete(Callback callback) { Attached().onComplete = std::move(callback); }
    void SetOnKill(Callback callback) { Attached().onKill = std::move(callback); }

    // Moves the clock on by the delta of the tween's own time base; a nested tween moves only with its
    // sequence. A tween running between its start and its end with nothing attached only renders;
    // everything else goes through GoTo.
    void Advance(float scaledDelta, float unscaledDelta) {
        const float time = clock_ + (ignoreTimeScale_ ? unscaledDelta : scaledDelta);
        if (conditions_ != 0 || time < delay_ || time >= endTime_) {
            AdvanceThroughGoTo(time);
            return;
        }
        if (watchesTarget_ && !TargetAlive()) {
            Kill(false);
            return;
        }
        clock_ = time;
        RenderLoopAt(time - delay_);
    }
    void GoTo(float time);
    // Jumps to the end value and raises the completion; a top-level tween is then killed.
    void Complete();
    // Ends the tween; OnKill runs, OnComplete only when complete is set and the tween had not ended.
    void Kill(bool complete);
    void Pause() { Set(kPaused); }
    void Play() { Clear(kPaused); }

    bool active() const { return !HasAny(kKilled); }
    bool playing() const { return !HasAny(kKilled | kPaused | kComplete); }
    bool complete() const { return HasAny(kComplete); }
    bool started() const { return !HasAny(kUnstarted); }
    bool nested() const { return HasAny(kNested); }
    float delay() const { return delay_; }
    float duration() const { return duration_; }
    int loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    float totalDuration() const { return endTime_; }
    float elapsed() const { return clock_; }
    const void* target() const { return target_; }
    const std::string& id() const;
    bool ignoreTimeScale() const { return ignoreTimeScale_; }

protected:
    // Reads the start values; runs once, when the delay is over.
    virtual void Startup() {}
    // Whether the object the tween binds to still exists; asked on each update once WatchTarget is called.
    virtual bool TargetAlive() const { return true; }
    void WatchTarget() { watchesTarget_ = true; }
    // Sets the value at the eased factor of a progress through the loop with the given index: 0 at its
    // start, 1 at its end (and beyond them where the ease overshoots).
    virtual void Render(float factor, int loop) = 0;

    bool relative() const { return relative_; }
    LoopType loopType() const { return loopType_; }
    void SetDuration(float duration) {
        duration_ = duration;
        UpdateTiming();
    }
    // Runs a user callback; an exception is logged with its owner instead of unwinding through the
    // tween update.
    void Invoke(const Callback& callback);

private:
    friend class SequenceCore;

    // What only some tweens are given: an id, a custom ease curve, a life check and callbacks. Kept apart and
    // made when the first of them is set, so that the state read on every update stays small and close
    // together.
    struct Attachments {
        // Kept storage: a tween given callbacks each time it is made costs no allocation of its own.
        static void* operator new(std::size_t bytes);
        static void operator delete(void* block, std::size_t bytes) noexcept;

        std::string id;
        std::shared_ptr<const AnimationCurve> curve;
        LifeCheck linkAlive;
        Callback onStart;
        Callback onUpdate;
        Callback onComplete;
        Callback onKill;
    };

    // The states that keep an update from only rendering, one bit each, so that the update of a tween
    // that only renders tests them all at once.
    enum Condition : std::uint8_t {
        kUnstarted = 1 << 0,
        kPaused = 1 << 1,
        kComplete = 1 << 2,
        kKilled = 1 << 3,
        kNested = 1 << 4,
        kAttached = 1 << 5,
        // A duration that is not finite and positive, whose loops cannot be counted.
        kUneven = 1 << 6,
    };

    bool HasAny(int conditions) const { return (conditions_ & conditions) != 0; }
    void Set(Condition condition) { conditions_ |= condition; }
    void Clear(Condition condition) { conditions_ &= ~condition; }
    // Taken into a sequence, which alone moves it from now on.
    void MarkNested() { Set(kNested); }
    // A playing tween that is in no sequence goes to the time; any other stays where it is.
    void AdvanceThroughGoTo(float time);

    Attachments& Attached();
    // Renders the place a time after the delay falls on.
    void RenderAt(float tweenTime);
    // The same for a duration that is finite and positive: renders the loop the time is in and the
    // progress through that loop, counted back from the loop's end on the odd loops of a yoyo. Kept
    // inline in Advance, which runs it for every tween each frame.
    [[gnu::always_inline]] void RenderLoopAt(float tweenTime) {
        const float loops = tweenTime / duration_;
        const int loop = static_cast<int>(loops);  // the time is past the delay: never negative
        const float progress = loops - static_cast<float>(loop);
        const bool backwards = loopType_ == LoopType::Yoyo && (loop & 1) != 0;
        RenderProgress(backwards ? 1.0f - progress : progress, loop);
    }
    // Renders a progress through the loop with the given index (0 = its start, 1 = its end).
    void RenderProgress(float progress, int loop) { Render(EasedFactor(progress), loop); }
    // The ease (or the custom curve) at a progress through the loop.
    float EasedFactor(float progress) const {
        if (ease_ == Ease::Custom && attachments_ != nullptr && attachments_->curve != nullptr) {
            return CurveFactor(progress);
        }
        return Easing::Evaluate(ease_, progress, overshoot_, period_);
    }
    // The first loop of a tween without a finite duration, which stands at its start or its end.
    void RenderUnevenLoop(float tweenTime);
    // The custom curve at a progress through the loop; apart from EasedFactor, which every update runs.
    float CurveFactor(float progress) const;
    // Delay plus every loop, and whether the loops can be counted, kept for the updates.
    void UpdateTiming();
    // Runs the callback of the attachments that member names, when there is one.
    void InvokeAttached(Callback Attachments::*member) {
        if (attachments_ != nullptr) {
            Invoke((*attachments_).*member);
        }
    }
    bool Alive() const {
        return (!watchesTarget_ || TargetAlive()) && (attachments_ == nullptr || AttachedAlive());
    }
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
    float endTime_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Easing::defaultEase;
    std::uint8_t conditions_ = kUnstarted;
    bool relative_ = false;
    bool ignoreTimeScale_ = false;
    bool watchesTarget_ = false;
    float overshoot_ = Easing::defaultOvershoot;
    float period_ = 0.0f;
    const void* target_ = nullptr;
    std::unique_ptr<Attachments> attachments_;
};

}  // namespace engine
