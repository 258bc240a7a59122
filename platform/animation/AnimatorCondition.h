#pragma once

#include <string>

#include "platform/animation/AnimatorConditionMode.h"

namespace engine {

// One condition of a transition: the parameter, the test and the value it is tested against.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    int parameterHash = 0;
    float threshold = 0.0f;
};

}  // namespace engine
