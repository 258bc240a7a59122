#include "platform/render/lighting/Light.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& type) {
    type.Field("intensity", &Light::intensity);
}
ENGINE_REFLECTION(Light);

}  // namespace engine
