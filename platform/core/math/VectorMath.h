#pragma once

// Helper maths shared by Vector2 and Vector3 (and the scalar spring in Mathf), written once over any
// vector type with sqrMagnitude(), magnitude(), Dot and the arithmetic operators.
#include <cmath>

#include "platform/core/math/Mathf.h"

namespace engine::detail {

// Cheap approximation of exp(-x), good for the small x a frame step gives.
inline float SpringDecay(float x) {
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

// Unit vector in the same direction; zero when the vector is too short to have one.
template <typename V>
V Normalized(const V& vector) {
    const float length = vector.magnitude();
    return length > 1e-5f ? vector / length : V{};
}

// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return std::acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <typename V>
V ClampMagnitude(const V& vector, float maxLength) {
    const float sqrMagnitude = vector.sqrMagnitude();
    if (sqrMagnitude > maxLength * maxLength) {
        return vector * (maxLength / std::sqrt(sqrMagnitude));
    }
    return vector;
}

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget * (maxDistanceDelta / std::sqrt(sqrDistance));
}

template <typename V>
V SmoothDamp(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = SpringDecay(omega * deltaTime);
    const V originalTarget = target;
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;

    // Never pass the target: land on it and stop.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

}  // namespace engine::detail
