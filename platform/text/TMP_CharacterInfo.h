#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"

namespace engine {

// One laid-out character: the code point, its index in the source text (in code points, tags
// included), where its origin sits on its line's baseline, its advance and colour, and its line.
struct TMP_CharacterInfo {
    char32_t character = 0;
    int index = 0;
    Vector2 origin;
    float advance = 0.0f;
    Color color;
    int lineNumber = 0;
};

}  // namespace engine
