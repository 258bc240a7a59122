/*
 * Creates, blends and decomposes rotations stored as quaternions. Inputs that define no direction
 * or rotation, such as a zero axis, fall back to identity instead of dividing by zero. Blending
 * and Angle treat a quaternion and its negation as the same turn, while operator== does not. glm
 * does the slerp, the inverse and the conversion from a basis; the rest is computed here.
 */
#include "platform/core/math/Quaternion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

// Rotations whose dot product is this close to 1 count as the same.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// glm's constructor takes w first, while Quaternion keeps it last; mixing up the order would
// silently give another rotation.
glm::quat ToGlm(const Quaternion& q) {
    return glm::quat(q.w, q.x, q.y, q.z);
}
Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// The three vectors become the matrix columns and must be perpendicular unit vectors, as
// LookRotation makes them.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    return FromGlm(glm::normalize(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(up), ToGlm(forward)))));
}

// Degrees wrapped into [0, 360); a float that rounds up to 360 becomes 0.
float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const Vector3 unitAxis = axis.normalized();
    if (unitAxis == Vector3::zero()) {
        return identity();
    }
    // A quaternion holds half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
    const float halfAngle = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float sine = std::sin(halfAngle);
    return {unitAxis.x * sine, unitAxis.y * sine, unitAxis.z * sine, std::cos(halfAngle)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 unitForward = forward.normalized();
    if (unitForward == Vector3::zero()) {
        return identity();
    }
    // The order matters: up x forward is +x for the default axes, and swapping the operands would
    // mirror the basis. The product shrinks to zero as the two become parallel, which the next
    // test catches.
    const Vector3 right = Vector3::Cross(upwards, unitForward);
    if (right.sqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward(), unitForward);
    }
    const Vector3 unitRight = right.normalized();
    // `upwards` need not be perpendicular to forward, so up is rebuilt from the other two axes.
    return FromBasis(unitRight, Vector3::Cross(unitForward, unitRight), unitForward);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from == Vector3::zero() || to == Vector3::zero()) {
        return identity();
    }
    const float cosine = Vector3::Dot(from, to);
    // Here the half-way formula below would normalize a quaternion close to all zeros and lose the
    // axis.
    if (cosine < -kSameRotationDot) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        // `from` lies along x itself, so the first cross product vanishes; up is then certain to
        // give a usable axis.
        if (axis.sqrMagnitude() < 1e-12f) {
            axis = Vector3::Cross(Vector3::up(), from);
        }
        return AngleAxis(180.0f, axis);
    }
    // The half-way trick: (from x to, 1 + from.to) normalized is the rotation by the angle between them.
    const Vector3 axis = Vector3::Cross(from, to);
    // For perpendicular directions the axis has length 1 and w is 1, which normalizes to 0.707
    // each, a turn of 90 degrees.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    // glm divides the conjugate by the squared length, so a quaternion that is not of unit length
    // is inverted correctly too.
    return FromGlm(glm::inverse(ToGlm(rotation)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // b and -b are the same turn; flipping the sign when the dot product is negative blends
    // towards the nearer one.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = sign * t;
    return Quaternion{a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below, and hands back `to` exactly.
    if (angle == 0.0f) {
        return to;
    }
    // Turns the step into a fraction of the arc: 30 degrees of a 90 degree gap is t = 1/3. The cap
    // at 1 stops at `to` instead of passing it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product of unit quaternions is the cosine of half the angle between them, hence the
    // factor 2 below. Abs makes a rotation and its negation count as one, and Min keeps rounding
    // from pushing acos out of its domain.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Vector3 Quaternion::eulerAngles() const {
    // Rows of the rotation matrix R = Ry * Rx * Rz that determine the three angles.
    const Quaternion q = normalized();
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    // In this matrix m12 is -sin(x). Rounding can carry it slightly past 1, where asin would give
    // NaN.
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    const float xRadians = std::asin(sinX);
    float yRadians;
    float zRadians;
    // Past about 89.7 degrees of pitch, both arguments of each atan2 approach zero and the angles
    // would be mostly noise.
    if (Mathf::Abs(sinX) < 0.99999f) {
        yRadians = std::atan2(m02, m22);
        zRadians = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        yRadians = std::atan2(-m20, m00);
        zRadians = 0.0f;
    }
    // asin yields -90 to 90 degrees, so after wrapping x lies in 0 to 90 or 270 to 360: -30 comes
    // out as 330.
    return {WrapDegrees(xRadians * Mathf::Rad2Deg), WrapDegrees(yRadians * Mathf::Rad2Deg),
            WrapDegrees(zRadians * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Epsilon is the smallest positive float, so only a length of zero gets here.
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = normalized();
    // The angle runs from 0 to 360 and is not reduced to the shorter turn: w = -0.5 gives 2 * 120
    // = 240.
    angleDegrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float sine = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // With almost no turn the axis is undefined and the division unstable, so +x stands in.
    axis = sine < 1e-6f ? Vector3::right() : Vector3{q.x / sine, q.y / sine, q.z / sine};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    // The product depends on the order of a and b because of the cross terms, such as a.y * b.z -
    // a.z * b.y.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    // v' = v + 2w(q x v) + 2 q x (q x v), with q the vector part.
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    // Holds for unit quaternions only; nothing here normalizes `rotation`, so another length would
    // also distort the point.
    const Vector3 twiceCross = Vector3::Cross(axis, point) * 2.0f;
    return point + twiceCross * rotation.w + Vector3::Cross(axis, twiceCross);
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negation turn alike but are not equal: the dot product must be close to 1.
    return Quaternion::Dot(a, b) > kSameRotationDot;
}

}  // namespace engine
