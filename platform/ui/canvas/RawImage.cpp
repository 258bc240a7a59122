#include "platform/ui/canvas/RawImage.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    type.Inherits<Graphic>().Property("texture", &RawImage::texture, &RawImage::SetTexture);
}
ENGINE_REFLECTION(RawImage);

}  // namespace engine
