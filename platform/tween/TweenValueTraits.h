#pragma once

#include "platform/core/math/Quaternion.h"

namespace engine {

// How a tween interpolates and offsets values of one type: linearly for numbers, vectors and colours
// (without clamping, so overshooting eases overshoot the value too).
template <class T>
struct TweenValueTraits {
    static T Interpolate(const T& from, const T& to, float factor) { return from + (to - from) * factor; }
    static T Offset(const T& value, const T& by) { return value + by; }
};

// Rotations turn along the shorter arc; a relative rotation is applied after the start rotation.
template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float factor) {
        return Quaternion::SlerpUnclamped(from, to, factor);
    }
    static Quaternion Offset(const Quaternion& value, const Quaternion& by) { return value * by; }
};

}  // namespace engine
