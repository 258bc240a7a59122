/*
 * Registers Skybox with reflection, exposing its material, which is empty until assigned.
 */
#include "platform/render/camera/Skybox.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void Skybox::Reflect(TypeBuilder<Skybox>& type) {
    type.Field("material", &Skybox::material);
}
ENGINE_REFLECTION(Skybox);

}  // namespace engine
