/*
 * Answers questions about a type by walking from it up through its base types, and creates
 * components with the type's factory.
 */
#include "platform/core/TypeInfo.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace engine {

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        // The most derived type is searched first, so its method hides a base's method of the same
        // name.
        auto found = std::find_if(type->methods_.begin(), type->methods_.end(),
                                  [&](const MethodInfo& method) { return method.name == name; });
        if (found != type->methods_.end())
            return &*found;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        // Compared by address, so a type must have just one TypeInfo.
        if (type == &other)
            return true;
    }
    return false;
}

std::shared_ptr<Component> TypeInfo::CreateComponent() const {
    return factory_ ? factory_() : nullptr;
}

}  // namespace engine
