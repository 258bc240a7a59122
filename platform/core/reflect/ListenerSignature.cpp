/*
 * Decides whether a listener's method fits its call by comparing the method's parameters with the
 * types on offer, either the event's or those of the fixed argument. ListenerEvent checks this
 * before each persistent call and logs any text returned.
 */
#include "platform/core/reflect/ListenerSignature.h"

#include "platform/core/reflect/MethodInfo.h"
#include "platform/core/reflect/PassedArguments.h"
#include "platform/core/reflect/TypeInfo.h"

namespace engine {
namespace {

// Both branches return ParameterTypes because std::visit needs one result type for all
// alternatives.
ParameterTypes FixedArgumentTypes(const Argument& argument) {
    return std::visit(
        []<class V>(const V&) {
            if constexpr (std::is_same_v<V, std::monostate>) {
                return ParameterTypes();
            } else {
                return ParameterTypesOf<V>();
            }
        },
        argument);
}

// Starts in lower case and has no full stop, since ListenerEvent places it between "The listener's
// " and ".".
std::string SignatureProblem(const Object& target, const MethodInfo& method, const std::string& offered) {
    return "method '" + method.name + "' of '" + target.name() + "' (" + target.type().name() + ") takes " +
           method.parameters.ToString() + " but " + offered;
}

}  // namespace

std::string ListenerSignature::Mismatch(const Object& target, const MethodInfo& method,
                                        const ParameterTypes& eventTypes, const Argument& argument) {
    if (std::holds_alternative<std::monostate>(argument)) {
        // A method without parameters fits any event, whose arguments are then not passed.
        if (method.parameters.empty() || method.parameters.Accepts(eventTypes))
            return {};
        return SignatureProblem(target, method, "the event passes " + eventTypes.ToString());
    }
    const ParameterTypes fixedTypes = FixedArgumentTypes(argument);
    if (method.parameters.Accepts(fixedTypes))
        return {};
    return SignatureProblem(target, method, "the listener's fixed argument is " + fixedTypes.ToString());
}

}  // namespace engine
