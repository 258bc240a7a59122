/*
 * Captures a state's identity, timing and playback position as plain values, and matches names by
 * hash.
 */
#include "platform/animation/AnimatorStateInfo.h"

#include <cmath>

#include "platform/animation/AnimatorHash.h"
#include "platform/animation/AnimatorState.h"

namespace engine {

// A clip of 2 seconds at speed -0.5 reports 4; speed 0 keeps the clip's own length instead of
// dividing by zero.
AnimatorStateInfo::AnimatorStateInfo(const AnimatorState& state, float normalizedTime)
    : shortNameHash_(state.nameHash),
      fullPathHash_(state.fullPathHash),
      normalizedTime_(normalizedTime),
      length_(state.speed != 0.0f ? state.length / std::abs(state.speed) : state.length),
      loop_(state.loop),
      speed_(state.speed) {}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorStringToHash(name);
    return hash == shortNameHash_ || hash == fullPathHash_;
}

}  // namespace engine
