#pragma once

#include <string>

#include "platform/core/reflect/Argument.h"

namespace engine {

// A call the animator makes when a state's playback passes `normalizedTime` (0 is the start of the
// clip, 1 its end): the method named `functionName` on the components of the animator's game object,
// with `argument` when the method takes one.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
    Argument argument;
};

}  // namespace engine
