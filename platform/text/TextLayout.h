#pragma once

#include <vector>

#include "platform/core/math/Rect.h"
#include "platform/text/FontAsset.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TMP_TextInfo.h"

namespace engine {

// Lays characters out in a rectangle (local space, y up), each character as wide as the font gives it
// (shaped with its neighbours on the line: kerning, and a ligature's characters sharing its advance
// equally, each placed after the one before): lines break at line feeds and, with wrapping on and a
// rectangle of some width, at the last space before a character that would cross the right edge (a
// word longer than the width stays whole). The first line's ascender sits at the rectangle's top and
// each further line lies one line height below the one above, scaled by the largest character size on
// that line over unitsPerEm (an empty line takes the style's size). A line's alignment is that of its
// first character; centred and right-aligned lines leave their trailing spaces out of the measure.
class TextLayout {
public:
    struct Style {
        const FontAsset* font = nullptr;
        float fontSize = 36.0f;
        bool wrap = true;
    };

    static TMP_TextInfo Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                              const Rect& rect);
    // Lays out into `info` in place, keeping the room it already has.
    static void Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                      const Rect& rect, TMP_TextInfo& info);

private:
    struct Span {
        int first;
        int last;
    };
    // Each character's advance at its size.
    static std::vector<float> Advances(const std::vector<RichTextParser::Character>& characters,
                                       const Style& style);
    // How far right of the rectangle's left edge the line starts.
    static float AlignmentOffset(const std::vector<RichTextParser::Character>& characters,
                                 const std::vector<float>& advances, const Span& span, float width);
    static float LargestSize(const std::vector<RichTextParser::Character>& characters, const Span& span,
                             float emptyLineSize);
    // The lines; no wrapping for a width of 0.
    static std::vector<Span> BreakLines(const std::vector<RichTextParser::Character>& characters,
                                        const std::vector<float>& advances, float width);
};

}  // namespace engine
