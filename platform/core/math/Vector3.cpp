/*
 * Out-of-line part of the 3D vector. Work that is the same in any dimension goes to the shared
 * templates in detail, while cross products, projection, reflection and spherical interpolation
 * are worked out here. The clamped interpolations limit t and then call their unclamped versions.
 */
#include "platform/core/math/Vector3.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/math/VectorMath.h"

namespace engine {

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    return detail::Normalized(*this);
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3 index");
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

// Perpendicular to both inputs, and zero when they are parallel. Order matters: right with up
// gives forward, up with right gives back.
Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

// Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) is 6 / 4 =
// 1.5 times the normal, so (3, 0, 0).
Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    // A normal this short gives no usable direction, and a zero one would divide by zero.
    if (sqrLength < Mathf::Epsilon) {
        return zero();
    }
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

// With a zero normal the projection is zero, so the vector comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    return vector - Project(vector, planeNormal);
}

// The normal must have unit length, as nothing here divides by it: (1, -1, 0) off (0, 1, 0) gives
// (1, 1, 0).
Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return detail::Angle(from, to);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    return detail::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector of almost no length has no direction to turn from, so a straight line is used
    // instead.
    if (lengthA < 1e-6f || lengthB < 1e-6f) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 directionA = a / lengthA;
    const Vector3 directionB = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * t;

    // The unit vector orthogonal to directionA in the plane of both directions; for opposite
    // directions any perpendicular serves.
    Vector3 orthogonal = directionB - directionA * cosine;
    if (orthogonal.sqrMagnitude() < 1e-12f) {
        // Same direction: there is nothing to turn through, so only the length changes.
        if (cosine > 0.0f) {
            return directionA * length;
        }
        // The axis must not be parallel to directionA or the cross product would vanish; right()
        // is swapped for up() when directionA lies close to x.
        orthogonal = Cross(directionA, std::fabs(directionA.x) < 0.9f ? right() : up());
    }
    orthogonal.Normalize();
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is 3 and the angle 45 degrees, giving
    // about (2.12, 2.12, 0).
    return (directionA * std::cos(angle) + orthogonal * std::sin(angle)) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3& Vector3::operator+=(const Vector3& other) {
    return *this = *this + other;
}
Vector3& Vector3::operator-=(const Vector3& other) {
    return *this = *this - other;
}
Vector3& Vector3::operator*=(float scalar) {
    return *this = *this * scalar;
}
Vector3& Vector3::operator/=(float scalar) {
    return *this = *this / scalar;
}

bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
}

}  // namespace engine
