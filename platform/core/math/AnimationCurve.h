#pragma once

#include <vector>

#include "platform/core/math/Keyframe.h"

namespace engine {

// A keyframed curve of one float over time: cubic Hermite segments between the keys, held at the
// first and last key's value outside them. An empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; a key at an existing time is refused (-1).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the first and last key (0 for an empty curve).
    float startTime() const;
    float endTime() const;

private:
    static float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
