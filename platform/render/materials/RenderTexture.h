#pragma once

#include "platform/core/object/Ref.h"
#include "platform/render/materials/Texture.h"

namespace engine {

// A texture that cameras draw into (Camera::SetTargetTexture), with a depth buffer of 0, 16, 24 or 32
// bits. It lives in the world until destroyed; DestroyImmediate releases it at once.
class RenderTexture final : public Texture {
public:
    // Use Create.
    RenderTexture(int width, int height, int depthBits);

    // A width x height texture; a size below one pixel or another depth is refused with an error (empty
    // Ref). Its name is empty until set.
    static Ref<RenderTexture> Create(int width, int height, int depthBits);

    int depth() const { return depth_; }

private:
    int depth_;
};

}  // namespace engine
