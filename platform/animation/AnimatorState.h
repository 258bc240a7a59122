#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimatorStateTransition.h"

namespace engine {

// A state of a layer: the clip it plays (only its length matters here), whether the clip loops, the
// playback speed, the animation events of the clip in time order, and the transitions out of it.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    // Hash of "<layer name>.<state name>".
    int fullPathHash = 0;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateTransition> transitions;
};

}  // namespace engine
