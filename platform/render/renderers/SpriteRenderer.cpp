/*
 * Registers the sprite renderer for reflection: what Renderer registers, plus its own tint colour.
 */
#include "platform/render/renderers/SpriteRenderer.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Inherits<Renderer>().Field("color", &SpriteRenderer::color);
}
ENGINE_REFLECTION(SpriteRenderer);

}  // namespace engine
