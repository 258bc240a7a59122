#pragma once

#include <functional>
#include <string>

#include "platform/core/reflect/Argument.h"
#include "platform/core/reflect/ParameterTypes.h"

namespace engine {

// A method that can be called by name: delayed calls, animation events and persistent listeners go
// through it.
struct MethodInfo {
    std::string name;
    ParameterTypes parameters;
    // Calls the method with no argument or one fixed argument; a method whose parameters no fixed
    // argument fills logs that it needs an event's arguments instead.
    std::function<void(Object& target, const Argument& argument)> call;
    // Calls the method with an event's own arguments: one pointer per parameter, each to a value of
    // the parameter's passed form (PassedAs), once `parameters` has accepted the event's types.
    std::function<void(Object& target, void* const* arguments)> callWith;
};

}  // namespace engine
