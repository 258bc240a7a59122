/*
 * Reads and stores vectors by name. The map's transparent comparison lets a string_view be looked
 * up directly, so a std::string is built only when a new name is inserted.
 */
#include "platform/render/renderers/MaterialPropertyBlock.h"

namespace engine {

Vector4 MaterialPropertyBlock::GetVector(std::string_view property) const {
    const auto found = vectors_.find(property);
    return found != vectors_.end() ? found->second : Vector4{};
}

void MaterialPropertyBlock::SetVector(std::string_view property, const Vector4& value) {
    const auto found = vectors_.find(property);
    if (found != vectors_.end())
        found->second = value;
    else
        vectors_.emplace(std::string(property), value);
}

}  // namespace engine
