/*
 * Blends and compares colours over all four components, alpha included; Lerp limits t to [0, 1]
 * and leaves the blend to LerpUnclamped.
 */
#include "platform/core/math/Color.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/math/Vector4.h"

namespace engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

bool operator==(const Color& x, const Color& y) {
    return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a);
}

}  // namespace engine
