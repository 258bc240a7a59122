#pragma once

#include "platform/core/math/Rect.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/Graphic.h"

namespace engine {

// A graphic showing a texture as it is (a video frame, a camera's picture), without a sprite: the part of
// it in uvRect (fractions of the texture from its bottom-left corner) over the graphic's rect.
class RawImage : public Graphic {
public:
    ENGINE_REFLECTED(RawImage);

    // May be empty: the image then shows its colour.
    const Ref<Texture>& texture() const { return texture_; }
    void SetTexture(Ref<Texture> texture) { texture_ = std::move(texture); }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect) { uvRect_ = rect; }

    void OnPopulateMesh(VertexHelper& mesh) const override;
    const Texture* mainTexture() const override { return texture_.get(); }

private:
    Ref<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
