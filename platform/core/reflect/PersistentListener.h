#pragma once

#include <string>

#include "platform/core/reflect/Argument.h"

namespace engine {

// A listener stored with its event (authored in a scene): a target object and the name of one of
// its methods callable by name, with the argument for a one-parameter method when it is fixed.
struct PersistentListener {
    Ref<Object> target;
    std::string methodName;
    Argument argument;
};

}  // namespace engine
