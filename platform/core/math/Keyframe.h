#pragma once

namespace engine {

// One key of an AnimationCurve: the value at a time and the slopes on either side of it. An infinite
// tangent makes the curve step (hold the key's value up to the next key).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}
};

}  // namespace engine
