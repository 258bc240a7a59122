/*
 * Keeps float parameters by name. Reading a missing one gives 0 without adding it, so only
 * HasParameter tells it from a stored 0.
 */
#include "platform/render/volumes/VolumeComponent.h"

namespace engine {

bool VolumeComponent::HasParameter(std::string_view name) const {
    return parameters_.contains(name);
}

float VolumeComponent::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() ? found->second : 0.0f;
}

void VolumeComponent::SetFloat(std::string_view name, float value) {
    parameters_.insert_or_assign(std::string(name), value);
}

}  // namespace engine
