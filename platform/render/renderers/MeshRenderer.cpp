/*
 * Registers the mesh renderer for reflection, adding nothing to what Renderer registers.
 */
#include "platform/render/renderers/MeshRenderer.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Inherits<Renderer>();
}
ENGINE_REFLECTION(MeshRenderer);

}  // namespace engine
