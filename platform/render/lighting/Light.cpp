/*
 * Lists the light's fields by name for reflection; a field added to the class is not reflected
 * until it is listed here too.
 */
#include "platform/render/lighting/Light.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& type) {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
}
ENGINE_REFLECTION(Light);

}  // namespace engine
