/*
 * Builds tweens over getter and setter functions and hands them to the main TweenManager. The To
 * overloads only fix the value type and forward to Register, which makes a ValueTween, adds it to
 * the manager and returns a handle to the same core. ToAlpha and Float wrap their arguments into a
 * float tween on that path, while DelayedCall sets up a tween without a value and adds it itself.
 */
#include "platform/tween/Tweens.h"

#include <memory>

#include "platform/core/memory/BlockPoolAllocator.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace engine {

namespace {

template <class T>
Tween Register(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
               float duration) {
    auto core = MakePooledShared<ValueTween<T>>(FunctionBinding<T>(std::move(getter), std::move(setter)), end,
                                                duration);
    // Add has to come before the next line, which moves the core into the handle and leaves this
    // pointer empty.
    TweenManager::Main().Add(core);
    return Tween(std::move(core));
}

// Runs no value: only its clock, delay and callbacks matter.
class EmptyTween : public TweenCore {
public:
    EmptyTween() : TweenCore(0.0f) {}

protected:
    void Render(float, int) override {}
};

}  // namespace

Tween Tweens::To(Getter<float> getter, Setter<float> setter, float end, float duration) {
    return Register(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& end, float duration) {
    return Register(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Vector3> getter, Setter<Vector3> setter, const Vector3& end, float duration) {
    return Register(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Vector4> getter, Setter<Vector4> setter, const Vector4& end, float duration) {
    return Register(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Color> getter, Setter<Color> setter, const Color& end, float duration) {
    return Register(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Quaternion> getter, Setter<Quaternion> setter, const Quaternion& end,
                 float duration) {
    return Register(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration) {
    auto readAlpha = [getter] { return getter().a; };
    auto writeAlpha = [getter, setter](const float& alpha) {
        // The colour is read again at each write, so a red value changed by other code in the
        // meantime survives.
        Color color = getter();
        color.a = alpha;
        setter(color);
    };
    // The value type is named because T cannot be deduced from a lambda passed as a std::function.
    return Register<float>(readAlpha, writeAlpha, endAlpha, duration);
}

Tween Tweens::Float(float from, float to, float duration, OwnedCallback<float> onValue) {
    // Getter and setter share this float through the pointer; captured by value, each would have
    // its own copy and the getter would miss what the setter wrote.
    auto current = std::make_shared<float>(from);
    auto write = [current, onValue = std::move(onValue)](const float& value) {
        *current = value;
        if (onValue) {
            onValue(value);
        }
    };
    return Register<float>([current] { return *current; }, write, to, duration);
}

Tween Tweens::DelayedCall(float delay, OwnedCallback<> callback, bool ignoreTimeScale) {
    auto core = MakePooledShared<EmptyTween>();
    // The tween's duration is zero, so this delay is the whole wait. All settings are made before
    // Add, so the manager receives the tween complete.
    core->SetDelay(delay);
    core->SetIgnoreTimeScale(ignoreTimeScale);
    core->SetOnComplete(std::move(callback));
    TweenManager::Main().Add(core);
    return Tween(std::move(core));
}

}  // namespace engine
