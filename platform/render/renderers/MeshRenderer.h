#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/render/renderers/Renderer.h"

namespace engine {

// The renderer of an object's mesh; it draws with the materials of Renderer.
class MeshRenderer final : public Renderer {
public:
    ENGINE_REFLECTED(MeshRenderer);
};

}  // namespace engine
