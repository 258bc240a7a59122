#pragma once

#include <functional>
#include <string>

#include "platform/core/reflect/Argument.h"

namespace engine {

// A method that can be called by name: delayed calls and persistent listeners go through it.
struct MethodInfo {
    std::string name;
    // Whether the method takes one argument (it takes none otherwise).
    bool takesArgument = false;
    std::function<void(Object& target, const Argument& argument)> call;
};

}  // namespace engine
