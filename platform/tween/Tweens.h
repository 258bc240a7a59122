#pragma once

#include <functional>

#include "platform/core/math/Color.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/math/Vector4.h"
#include "platform/tween/Tween.h"

namespace engine {

// Makes generic tweens and delayed calls and registers them with the main tween manager. Every tween
// starts with the default settings: default ease (OutQuad), one loop, no delay, scaled game time.
class Tweens {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(const T&)>;

    // A value read through getter (when the delay is over) and written through setter up to end.
    static Tween To(Getter<float> getter, Setter<float> setter, float end, float duration);
    static Tween To(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& end, float duration);
    static Tween To(Getter<Vector3> getter, Setter<Vector3> setter, const Vector3& end, float duration);
    static Tween To(Getter<Vector4> getter, Setter<Vector4> setter, const Vector4& end, float duration);
    static Tween To(Getter<Color> getter, Setter<Color> setter, const Color& end, float duration);
    static Tween To(Getter<Quaternion> getter, Setter<Quaternion> setter, const Quaternion& end,
                    float duration);
    // Only the alpha of a colour, the other channels left as the getter reads them on each update.
    static Tween ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);

    // A float that is not stored anywhere: onValue receives each value from `from` to `to`.
    static Tween Float(float from, float to, float duration, OwnedCallback<float> onValue);

    // Calls callback once after delay seconds (unscaled real time by default).
    static Tween DelayedCall(float delay, OwnedCallback<> callback, bool ignoreTimeScale = true);
};

}  // namespace engine
