/*
 * Decides whether a value may be stored in a variable, first by kind, then for objects by
 * registered type. An array without an element kind takes any kind, and a null object passes
 * whatever objectType says.
 */
#include "platform/fsm/FsmVariable.h"

#include "platform/core/object/Object.h"
#include "platform/core/reflect/TypeInfo.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace engine {

bool FsmVariable::Accepts(const FsmValue& candidate) const {
    const FsmKind expected = kind == FsmKind::Array ? elementKind.value_or(KindOfValue(candidate)) : kind;
    if (KindOfValue(candidate) != expected)
        return false;
    const auto* object = std::get_if<Ref<Object>>(&candidate);
    if (object == nullptr || objectType.empty() || *object == nullptr)
        return true;
    // An objectType that the registry does not know refuses every object that is not null.
    const TypeInfo* type = TypeRegistry::Find(objectType);
    return type != nullptr && (*object)->type().IsA(*type);
}

}  // namespace engine
