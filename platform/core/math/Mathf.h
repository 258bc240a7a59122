#pragma once

#include <limits>

namespace engine {

// The engine's scalar helper maths. Angles are in degrees unless a name says otherwise.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float, as the engine defines it (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;

    static float Abs(float f);
    static int Abs(int value);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f);
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, in [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // Lerp that takes the short way round 360 degrees.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);

    // Critically damped spring towards target; velocity carries over between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length), also for negative t.
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);

    // Rounding to nearest; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f);
    static int RoundToInt(float f);
    static float Floor(float f);
    static int FloorToInt(float f);
    static float Ceil(float f);
    static int CeilToInt(float f);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
};

}  // namespace engine
