#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/Graphic.h"

namespace engine {

// A graphic showing a texture as it is (a video frame, a camera's picture), without a sprite.
class RawImage : public Graphic {
public:
    ENGINE_REFLECTED(RawImage);

    // May be empty: the image then shows its colour.
    const Ref<Texture>& texture() const { return texture_; }
    void SetTexture(Ref<Texture> texture) { texture_ = std::move(texture); }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
