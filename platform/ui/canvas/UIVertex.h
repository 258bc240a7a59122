#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// One vertex of a canvas graphic's mesh: where it is in the graphic's rect transform, its colour and its
// texture coordinates.
struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv0;
};

}  // namespace engine
