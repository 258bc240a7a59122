#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math/Rect.h"
#include "platform/text/FontAsset.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TMP_TextInfo.h"
#include "platform/text/TextAlignmentOptions.h"
#include "platform/text/TextOverflowModes.h"

namespace engine {

// Lays characters out in a rectangle (local space, y up), each character as wide as the font gives it
// (shaped with its neighbours on the line: kerning, and a ligature's characters sharing its advance
// equally, each placed after the one before; a bold character in the font's bold typeface, or with its
// bold spacing where it has none), plus its character spacing and, after a space, the word spacing.
// Lines break at line feeds and, with wrapping on and a rectangle of some width, at the last space
// before a character that would cross the right edge (a word longer than the width stays whole). Each
// line lies one line height below the one above (the font's, scaled by the largest character size on
// the line over unitsPerEm, or the line-height tag's in effect at the line's end), plus the line
// spacing, and the paragraph spacing after a line feed; an empty line takes the style's size.
// Across, a line sits as its first character's align tag or the style's alignment says; centred,
// right-aligned and justified lines leave their trailing spaces out of the measure, and justified lines
// (but the last of a paragraph) and flush ones spread the room left over their spaces. Down, the lines
// sit as the vertical alignment says: the first ascender at the top, the block centred (middle and
// midline), the last descender at the bottom, the first baseline or the middle of its capitals at the
// rectangle's middle. Right to left, each line is shaped in that direction and its first character
// stands at its right end; the records stay in the order of the text. What does not fit is handled
// as the overflow mode says (TextOverflowModes.h).
class TextLayout {
public:
    struct Style {
        const FontAsset* font = nullptr;
        float fontSize = 36.0f;
        bool wrap = true;
        TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
        // In hundredths of an em of the text's size.
        float characterSpacing = 0.0f;
        float wordSpacing = 0.0f;
        float lineSpacing = 0.0f;
        float paragraphSpacing = 0.0f;
        TextOverflowModes overflow = TextOverflowModes::Overflow;
        // The page shown in the page mode, from 1.
        int page = 1;
        bool rightToLeft = false;
    };

    static TMP_TextInfo Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                              const Rect& rect);
    // Lays out into `info` in place, keeping the room it already has.
    static void Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                      const Rect& rect, TMP_TextInfo& info);

    // Gives the laid-out characters of `info` the colours the same text parsed again (`characters`, in
    // another colour) has for them, each that of the last parsed character at or before its index (an
    // ellipsis takes the colour of the character it follows): a colour alone needs no new layout.
    static void Recolor(const std::vector<RichTextParser::Character>& characters, TMP_TextInfo& info);

    // Auto size: the largest size from `smallest` to `largest`, in steps of `step`, at which the lines
    // `layOut` gives at that size (into `info`) fit `rect`; the smallest where none does.
    static float LargestFittingSize(const std::function<void(float size, TMP_TextInfo& info)>& layOut,
                                    const Rect& rect, float smallest, float largest, float step,
                                    TMP_TextInfo& info);
    // Whether the lines fit the rectangle: from the first ascender to the last descender within its
    // height, and each line's characters (spaces left out) within its width.
    static bool Fits(const TMP_TextInfo& info, const Rect& rect);

private:
    using Characters = std::vector<RichTextParser::Character>;
    struct Span {
        int first;
        int last;
    };
    struct Shaped {
        std::vector<float> advances;
        std::vector<std::uint32_t> glyphs;
    };
    // A line's characters and its vertical metrics from the top of the text (0 down to negative).
    struct Line {
        Span span;
        float ascender;
        float baseline;
        float descender;
        float scale;
    };
    // Where the text stops short: the lines kept, the characters of the last one, and whether an
    // ellipsis follows them.
    struct Cut {
        std::size_t lines;
        int lastCharacter;
        bool ellipsis;
    };

    // Each character's advance at its size, and its glyph.
    static Shaped Shape(const Characters& characters, const Style& style);
    static void ShapeRun(const Characters& characters, int first, int end, const Style& style, Shaped& out);
    // The font a character is shaped in: the bold typeface of a bold one where the font has one.
    static const FontAsset& ShapingFont(const RichTextParser::Character& character, const Style& style);
    static float Spacing(const RichTextParser::Character& character, const Style& style, bool boldSpacing);
    static std::vector<Line> StackLines(const Characters& characters, const std::vector<Span>& spans,
                                        const Style& style);
    // How far below the line the next one starts.
    static float LineStep(const Characters& characters, const Span& span, const Style& style, float scale);
    static Cut CutToFit(const Characters& characters, const std::vector<Line>& lines,
                        const std::vector<float>& advances, const Style& style, const Rect& rect,
                        float ellipsisAdvance);
    // The lines of the page shown, moved to the top; the number of pages.
    static int KeepPage(std::vector<Line>& lines, const Style& style, float height);
    static float VerticalOffset(const std::vector<Line>& lines, const Style& style, const Rect& rect);
    // Records the line's characters up to `last`; returns where the pen ends (the left end right to left).
    static float PlaceLine(const Characters& characters, const Shaped& shaped, const Line& line, int last,
                           const Style& style, const Rect& rect, TMP_TextInfo& info);
    static HorizontalAlignmentOptions LineAlignment(const Characters& characters, const Span& span,
                                                    const Style& style);
    // The last character of the line that is no trailing space or line feed (first - 1 for none).
    static int LastShown(const Characters& characters, const Span& span);
    // Where a line's pen starts across (its right end right to left) and the room each space (or, with
    // none, each character) before its last shown character gets beyond its advance.
    struct Arrangement {
        float start = 0.0f;
        float stretch = 0.0f;
        bool onSpaces = true;
        int shownEnd = 0;

        float Extra(const Characters& characters, int i) const;
    };
    static Arrangement Arrange(const Characters& characters, const Shaped& shaped, const Span& span,
                               bool paragraphEnd, const Style& style, const Rect& rect);
    // The ellipsis at the text's size, to stand in for the character at `replaced` and after.
    static TMP_CharacterInfo Ellipsis(const Style& style);
    static void AppendEllipsis(const Characters& characters, const Style& style, int replaced, float penEnd,
                               TMP_CharacterInfo ellipsis, TMP_TextInfo& info);
    static float LargestSize(const Characters& characters, const Span& span, float emptyLineSize);
    // The lines; no wrapping for a width of 0.
    static std::vector<Span> BreakLines(const Characters& characters, const std::vector<float>& advances,
                                        float width);
};

}  // namespace engine
