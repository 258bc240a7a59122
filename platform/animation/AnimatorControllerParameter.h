#pragma once

#include <string>

#include "platform/animation/AnimatorControllerParameterType.h"

namespace engine {

// One parameter of an animator controller with the value an animator starts with.
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    // Also the starting state of a trigger.
    bool defaultBool = false;
};

}  // namespace engine
