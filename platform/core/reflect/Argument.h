#pragma once

#include <string>
#include <variant>

#include "platform/core/object/Object.h"

namespace engine {

// A value handed to a method called by name: nothing, or one of the parameter types such a method
// may take.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

}  // namespace engine
