/*
 * Draws the graphic as a single quad over its rectangle, with uvRect as the texture coordinates,
 * and reflects both properties through their ordinary setters.
 */
#include "platform/ui/canvas/RawImage.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/VertexHelper.h"

namespace engine {

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    type.Inherits<Graphic>()
        .Property("texture", &RawImage::texture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
}
ENGINE_REFLECTION(RawImage);

void RawImage::OnPopulateMesh(VertexHelper& mesh) const {
    // Cleared before the check, so a graphic without a rectangle ends up with an empty mesh.
    mesh.Clear();
    if (const RectTransform* area = rectTransform()) {
        const Rect rect = area->rect();
        mesh.AddRect(rect.min(), rect.max(), uvRect_.min(), uvRect_.max(), color());
    }
}

}  // namespace engine
