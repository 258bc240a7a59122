#pragma once

#include <string>

#include "platform/core/reflect/Argument.h"

namespace engine {

class ParameterTypes;
struct MethodInfo;

// Whether a persistent listener's method can be called for its event: with the event's own
// arguments (no fixed argument and parameters that accept the event's types), with the listener's
// fixed argument (one parameter of that argument's kind) or with nothing (no parameter and no fixed
// argument).
class ListenerSignature {
public:
    // Empty when the method fits; else the problem, naming the target, the method and both signatures.
    static std::string Mismatch(const Object& target, const MethodInfo& method,
                                const ParameterTypes& eventTypes, const Argument& argument);
};

}  // namespace engine
