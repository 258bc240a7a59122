#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/async/WaitUntil.h"
#include "platform/core/math/AnimationCurve.h"
#include "platform/core/object/OwnedCallback.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"

namespace engine {

class GameObject;
class TweenCore;

// A handle to a tween, sequence or delayed call. Settings chain (tween.SetDelay(1).SetEase(e)) and
// are meant to be given before the tween's first update. A default-constructed handle refers to no
// tween: it is inactive and every operation on it does nothing, as on a tween that has ended.
class Tween {
public:
    // Given with the object it belongs to: tween.OnComplete({*this, [this] { ... }}).
    using Callback = OwnedCallback<>;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core);

    Tween& SetDelay(float seconds);
    // loops < 0 loops forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // overshoot: the Back overshoot, Elastic amplitude or Flash count; period: the Elastic period.
    Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
    Tween& SetEase(AnimationCurve curve);
    // A relative tween goes to its start value plus the end value given.
    Tween& SetRelative(bool relative = true);
    // true: runs on unscaled time and goes on while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetId(std::string id);
    // The object the tween is kept under for the manager's target operations.
    Tween& SetTarget(const void* target);
    // The tween ends silently (no completion) once isAlive returns false.
    Tween& SetLink(std::function<bool()> isAlive);
    // Killed (without completing) when the game object is destroyed.
    Tween& SetLink(GameObject& gameObject);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    // co_await in a coroutine or a task: resumes once the tween has completed or was killed.
    WaitUntil WaitForCompletion() const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds since the first update, delay included.
    float Elapsed() const;
    // One loop, or delay plus every loop (infinite for endless loops).
    float Duration(bool includeLoopsAndDelay = false) const;

    const std::shared_ptr<TweenCore>& core() const { return core_; }
    explicit operator bool() const { return core_ != nullptr; }

private:
    template <class Setting>
    Tween& Configure(Setting setting);

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
