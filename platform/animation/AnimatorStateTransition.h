#pragma once

#include <vector>

#include "platform/animation/AnimatorCondition.h"

namespace engine {

// A transition to another state of the same layer. It is taken when all conditions hold and, with an
// exit time, when the playback of the source state passes the exit time (each loop for exit times
// below 1). The blend lasts `duration`: seconds when hasFixedDuration, else a fraction of the source
// state's length. The destination starts at the normalized time `offset`.
struct AnimatorStateTransition {
    int destinationState = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.25f;
    bool hasFixedDuration = true;
    float offset = 0.0f;
};

}  // namespace engine
