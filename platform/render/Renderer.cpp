#include "platform/render/Renderer.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void Material::Reflect(TypeBuilder<Material>& type) {
    type.Field("name", &Material::name).Field("color", &Material::color);
}
ENGINE_REFLECTION(Material);

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Field("materials", &Renderer::materials);
}
ENGINE_REFLECTION(Renderer);

}  // namespace engine
