#pragma once

#include <string_view>

namespace engine {

struct AnimatorState;

// What an animator layer plays: a state and where its playback stands. The integer part of
// normalizedTime counts the completed passes through the clip, the fraction is the progress in the
// current one; it keeps growing past 1 also for clips that do not loop.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(const AnimatorState& state, float normalizedTime);

    // Whether the state is called `name`, or "<layer>.<state>" is `name`.
    bool IsName(std::string_view name) const;
    int shortNameHash() const { return shortNameHash_; }
    int fullPathHash() const { return fullPathHash_; }
    float normalizedTime() const { return normalizedTime_; }
    // Seconds one pass through the clip takes at the state's speed.
    float length() const { return length_; }
    bool loop() const { return loop_; }
    float speed() const { return speed_; }

private:
    int shortNameHash_ = 0;
    int fullPathHash_ = 0;
    float normalizedTime_ = 0.0f;
    float length_ = 0.0f;
    bool loop_ = false;
    float speed_ = 1.0f;
};

}  // namespace engine
