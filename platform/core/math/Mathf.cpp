/*
 * Scalar helpers over the C++ maths library: clamping, interpolation, wrapping, angles and damped
 * motion. The angle functions all rest on DeltaAngle, which rests on Repeat; they restate the
 * target as an offset from the current angle and then work as on a plain line. Their results are
 * therefore not wrapped back into one turn. Nothing is stored between calls; SmoothDamp keeps its
 * velocity in the caller's variable.
 */
#include "platform/core/math/Mathf.h"

#include <cmath>

#include "platform/core/math/VectorMath.h"

namespace engine {

float Mathf::Abs(float f) {
    return std::fabs(f);
}
int Mathf::Abs(int value) {
    return value < 0 ? -value : value;
}
float Mathf::Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    // Also works for a falling range, as both differences change sign: a = 10, b = 0, value = 2.5
    // gives -7.5 / -10 = 0.75.
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 at t = 0.5 the result is 350 + 20 * 0.5 = 360, not 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    // A negative maxDelta never meets the test above, so it moves the value away from the target.
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // From 350 to 10 with maxDelta 5 this steps towards 370 and gives 355. Once within reach, the
    // branch above returns the target as the caller wrote it, 10.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ has zero slope at both ends; t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = detail::SpringDecay(omega * deltaTime);
    const float originalTarget = target;
    // Limits the speed by shortening the distance the spring sees: maxSpeed 10 and smoothTime 0.5
    // allow at most 5 units. The real target stays in originalTarget for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // Must be taken before currentVelocity changes, since the new velocity and the output both
    // build on the old one.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never pass the target: land on it and stop.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to within half a turn of current, so the spring takes the short way round.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::Repeat(float t, float length) {
    // floor rounds down for negative t too, so -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding errors at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One period is there and back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The Epsilon term keeps it above zero,
    // without which 0 and 0 would fail the strict comparison.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// std::nearbyint follows the default rounding mode, round-to-nearest-even.
float Mathf::Round(float f) {
    return std::nearbyint(f);
}
int Mathf::RoundToInt(float f) {
    return static_cast<int>(std::nearbyint(f));
}
float Mathf::Floor(float f) {
    return std::floor(f);
}
int Mathf::FloorToInt(float f) {
    // The cast alone would cut towards zero: -1.5 must give -2, not -1. The result has to fit an
    // int.
    return static_cast<int>(std::floor(f));
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}
int Mathf::CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float f) {
    return std::log(f);
}
float Mathf::Log(float f, float base) {
    return std::log(f) / std::log(base);
}
float Mathf::Log10(float f) {
    return std::log10(f);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float f) {
    return std::asin(f);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}
float Mathf::Atan(float f) {
    return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

}  // namespace engine
