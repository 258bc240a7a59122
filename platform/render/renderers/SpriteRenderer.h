#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/renderers/Renderer.h"

namespace engine {

// The renderer of a flat sprite, tinted by its colour (white draws the sprite as it is).
class SpriteRenderer final : public Renderer {
public:
    ENGINE_REFLECTED(SpriteRenderer);

    Color color = Color::white();
};

}  // namespace engine
