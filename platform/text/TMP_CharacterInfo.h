#pragma once

#include <cstdint>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/text/FontStyles.h"

namespace engine {

// One laid-out character: the code point, its index in the source text (in code points, tags
// included), where its origin sits on its line's baseline, its advance, size, colour and style, and its
// line. `glyphIndex` is the glyph shaping gave the character in the face it was shaped with (the font's
// bold typeface for a bold character where the font has one): a joined form in a right-to-left script;
// 0 with JSON metrics, and the character's own glyph where it shares a ligature with its neighbours.
struct TMP_CharacterInfo {
    char32_t character = 0;
    int index = 0;
    Vector2 origin;
    float advance = 0.0f;
    Color color;
    int lineNumber = 0;
    FontStyles style = FontStyles::Normal;
    float pointSize = 0.0f;
    std::uint32_t glyphIndex = 0;
};

}  // namespace engine
