/*
 * Forwards what is asked of a tween handle to the TweenCore it shares, and does nothing when the
 * handle has none. Settings and controls go through Configure, which hands the core to a small
 * lambda and returns the handle, so calls chain. Queries read the core directly and answer false
 * or 0 without one. Copies of a handle share one core, so a change made through one shows through
 * the others.
 */
#include "platform/tween/Tween.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/tween/TweenCore.h"

namespace engine {

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

// Private to Tween, so the template can stay in this source file, where TweenCore is a complete
// type.
template <class Setting>
Tween& Tween::Configure(Setting setting) {
    if (core_ != nullptr) {
        setting(*core_);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    return Configure([seconds](TweenCore& t) { t.SetDelay(seconds); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Configure([loops, type](TweenCore& t) { t.SetLoops(loops, type); });
}

Tween& Tween::SetEase(Ease ease) {
    return SetEase(ease, Easing::defaultOvershoot);
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    return Configure([=](TweenCore& t) { t.SetEase(ease, overshoot, period); });
}

Tween& Tween::SetEase(AnimationCurve curve) {
    // Capturing the parameter by reference is enough: Configure runs the lambda before it returns
    // and keeps no copy of it.
    return Configure([&curve](TweenCore& t) { t.SetEase(std::move(curve)); });
}

Tween& Tween::SetRelative(bool relative) {
    return Configure([relative](TweenCore& t) { t.SetRelative(relative); });
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    return Configure([ignoreTimeScale](TweenCore& t) { t.SetIgnoreTimeScale(ignoreTimeScale); });
}

Tween& Tween::SetId(std::string id) {
    return Configure([&id](TweenCore& t) { t.SetId(std::move(id)); });
}

Tween& Tween::SetTarget(const void* target) {
    return Configure([target](TweenCore& t) { t.SetTarget(target); });
}

Tween& Tween::SetLink(std::function<bool()> isAlive) {
    return Configure([&isAlive](TweenCore& t) { t.SetLink(std::move(isAlive)); });
}

Tween& Tween::SetLink(GameObject& gameObject) {
    // Shares the core's single life check with the other overload, so a later SetLink replaces an
    // earlier one.
    Ref<GameObject> life(gameObject);
    return SetLink([life] { return life != nullptr; });
}

Tween& Tween::OnStart(Callback callback) {
    return Configure([&callback](TweenCore& t) { t.SetOnStart(std::move(callback)); });
}

Tween& Tween::OnUpdate(Callback callback) {
    return Configure([&callback](TweenCore& t) { t.SetOnUpdate(std::move(callback)); });
}

Tween& Tween::OnComplete(Callback callback) {
    return Configure([&callback](TweenCore& t) { t.SetOnComplete(std::move(callback)); });
}

Tween& Tween::OnKill(Callback callback) {
    return Configure([&callback](TweenCore& t) { t.SetOnKill(std::move(callback)); });
}

void Tween::Kill(bool complete) {
    Configure([complete](TweenCore& t) { t.Kill(complete); });
}

void Tween::Complete() {
    Configure([](TweenCore& t) { t.Complete(); });
}

void Tween::Pause() {
    Configure([](TweenCore& t) { t.Pause(); });
}

void Tween::Play() {
    Configure([](TweenCore& t) { t.Play(); });
}

WaitUntil Tween::WaitForCompletion() const {
    // The wait holds the core itself, so it outlasts this handle. A top-level tween is killed as
    // it finishes, so being inactive covers both endings; a paused tween keeps the wait going.
    return WaitUntil{[core = core_] { return core == nullptr || !core->active(); }, {}};
}

bool Tween::IsActive() const {
    return core_ != nullptr && core_->active();
}

bool Tween::IsPlaying() const {
    return core_ != nullptr && core_->playing();
}

bool Tween::IsComplete() const {
    // Stays true after a finished tween is killed, because killing adds a state and leaves the
    // completion set.
    return core_ != nullptr && core_->complete();
}

float Tween::Elapsed() const {
    return core_ != nullptr ? core_->elapsed() : 0.0f;
}

float Tween::Duration(bool includeLoopsAndDelay) const {
    if (core_ == nullptr) {
        return 0.0f;
    }
    return includeLoopsAndDelay ? core_->totalDuration() : core_->duration();
}

}  // namespace engine
