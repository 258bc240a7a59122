#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

// A rotation. Left-handed, y up, angles in degrees. Euler angles apply z, then x, then y:
// Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& eulerDegrees) {
        return Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    }
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Rotation whose forward is `forward` and whose up lies as close to `upwards` as it can.
    // A zero forward gives identity; an up parallel to forward takes the shortest turn from +z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    static Quaternion Inverse(const Quaternion& rotation);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalized linear interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }

    // Each angle in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& eulerDegrees) { *this = Euler(eulerDegrees); }
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
};

// Applies b first, then a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
// Equal when their dot product is within 1e-6 of 1. A rotation and its negation (the same turn the
// other way round the double cover) are not equal, though they rotate points alike; Angle treats them
// as the same.
bool operator==(const Quaternion& a, const Quaternion& b);
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
