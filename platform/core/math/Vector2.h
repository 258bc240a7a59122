/*
 * Two floats with the arithmetic, interpolation and easing built on them. Short formulas sit
 * inline and the arithmetic operators are constexpr, while longer work is only declared here. Most
 * operations return a new value; Normalize, the compound assignments and the mutable index act on
 * the vector itself, and SmoothDamp also updates the velocity passed to it.
 */
#pragma once

#include "platform/core/math/Mathf.h"

namespace engine {

// A 2D vector or point (screen positions, UI, input axes).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    // Unit vector in the same direction; zero when the vector is too short to have one.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    // Index 0 is x and 1 is y; any other index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // t is clamped to [0, 1], so the result never leaves the segment from a to b.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    // Lands exactly on target once it is within maxDistanceDelta; a negative delta moves away from
    // it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Shorter vectors come back unchanged; (3, 4) limited to 2 is scaled by 2 / 5 to (1.2, 1.6).
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(const Vector2& direction) { return {-direction.y, direction.x}; }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    // One step of a spring that eases towards target. currentVelocity carries the state between
    // steps, so the caller must keep it and pass the same variable each time. A smoothTime below
    // 0.0001 counts as 0.0001.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // The infinite speed limit means the distance to the target is never cut down.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    Vector2& operator+=(const Vector2& other);
    Vector2& operator-=(const Vector2& other);
    Vector2& operator*=(float scalar);
    Vector2& operator/=(float scalar);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
// Component-wise, as the engine's Vector2 multiplies and divides.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
// Float division: a zero divisor throws nothing but leaves infinities or NaN in the result.
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
// Approximate: equal when closer than 1e-5.
bool operator==(const Vector2& a, const Vector2& b);
inline bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

}  // namespace engine
