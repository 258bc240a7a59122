/*
 * Keeps global shader vectors in a map on the shared render state, where setting a name again
 * replaces its value.
 */
#include "platform/render/materials/Shader.h"

#include <string>

#include "platform/render/RenderState.h"

namespace engine {

void Shader::SetGlobalVector(std::string_view property, const Vector4& value) {
    auto& vectors = RenderState::Get().globalVectors;
    // Searching by view first means a string key is built only for a new property.
    const auto found = vectors.find(property);
    if (found != vectors.end())
        found->second = value;
    else
        vectors.emplace(std::string(property), value);
}

Vector4 Shader::GetGlobalVector(std::string_view property) {
    const auto& vectors = RenderState::Get().globalVectors;
    const auto found = vectors.find(property);
    return found != vectors.end() ? found->second : Vector4::zero();
}

}  // namespace engine
