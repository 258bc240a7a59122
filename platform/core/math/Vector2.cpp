/*
 * Out-of-line part of the 2D vector. Normalizing, length clamping, stepping towards a target,
 * angles and damping go to templates shared with the 3D vector, so both behave alike. The compound
 * assignments are built on the free operators, which keeps each formula in one place.
 */
#include "platform/core/math/Vector2.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/math/VectorMath.h"

namespace engine {

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    return detail::Normalized(*this);
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2 index");
    }
}

float Vector2::operator[](int index) const {
    // The cast only reuses the switch above; nothing is written through the reference, so const
    // objects are fine.
    return const_cast<Vector2&>(*this)[index];
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    return detail::ClampMagnitude(vector, maxLength);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return detail::Angle(from, to);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the z a 3D cross product would have: from (1, 0) to (0, 1) it is 1,
    // giving +90, and swapping the two gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector2& Vector2::operator+=(const Vector2& other) {
    return *this = *this + other;
}
Vector2& Vector2::operator-=(const Vector2& other) {
    return *this = *this - other;
}
Vector2& Vector2::operator*=(float scalar) {
    return *this = *this * scalar;
}
Vector2& Vector2::operator/=(float scalar) {
    return *this = *this / scalar;
}

bool operator==(const Vector2& a, const Vector2& b) {
    // Comparing squares saves the root. The relation is not transitive, and a vector with an
    // infinite component differs even from itself, because inf - inf is NaN.
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
}

}  // namespace engine
