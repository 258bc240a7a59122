#pragma once

#include <vector>

#include "platform/core/math/Rect.h"
#include "platform/text/FontAsset.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TMP_TextInfo.h"

namespace engine {

// Lays characters out in a rectangle (local space, y up): lines break at line feeds and, with wrapping
// on and a rectangle of some width, at the last space before a character that would cross the right
// edge (a word longer than the width stays whole). The first line's ascender sits at the rectangle's
// top and each further line lies one line height (scaled by fontSize / unitsPerEm) lower.
class TextLayout {
public:
    struct Style {
        const FontAsset* font = nullptr;
        float fontSize = 36.0f;
        bool wrap = true;
    };

    static TMP_TextInfo Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                              const Rect& rect);

private:
    struct Span {
        int first;
        int last;
    };
    static std::vector<Span> BreakLines(const std::vector<RichTextParser::Character>& characters,
                                        const Style& style, float width);
};

}  // namespace engine
