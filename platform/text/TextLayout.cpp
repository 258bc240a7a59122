/*
 * Turns parsed characters into positioned ones, grouped in lines inside a rectangle. Build first
 * shapes the characters into advances and glyphs, breaks them into spans and stacks these downward
 * from y = 0; it then keeps one page or cuts what does not fit, finds the vertical shift for the
 * alignment and places each remaining line. Advances and glyphs are indexed like the characters
 * throughout, so a span's indexes serve for both. LargestFittingSize runs whole layouts through a
 * callback to find a size, and Recolor updates the colours of a finished layout.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace engine {
namespace {

// U+2026, the single horizontal ellipsis character.
constexpr char32_t kEllipsis = 0x2026;
// How far past an edge a line may reach and still fit (rounding of the advances).
constexpr float kFitTolerance = 0.001f;

// Only the space and the line feed count as space; a tab or a no-break space is treated as a shown
// character.
bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\n';
}

// A hundredth of an em of `size`: the unit of the spacing options.
float Hundredths(float amount, float size) {
    // An amount of 5 at size 36 gives 5 * 36 / 100 = 1.8 pixels.
    return amount * size / 100.0f;
}

}  // namespace

TMP_TextInfo TextLayout::Build(const Characters& characters, const Style& style, const Rect& rect) {
    TMP_TextInfo info;
    Build(characters, style, rect, info);
    return info;
}

// The order of steps matters: paging and cutting work on lines stacked from y = 0, and the
// vertical offset is taken only afterwards, so that it aligns the lines that remain.
void TextLayout::Build(const Characters& characters, const Style& style, const Rect& rect,
                       TMP_TextInfo& info) {
    const Shaped shaped = Shape(characters, style);
    // Clearing keeps the vectors' capacity, so repeated builds into the same info can reuse it.
    info.characterInfo.clear();
    info.lineInfo.clear();
    // One more than the characters leaves room for the ellipsis.
    info.characterInfo.reserve(characters.size() + 1);
    std::vector<Line> lines = StackLines(
        characters, BreakLines(characters, shaped.advances, style.wrap ? rect.width : 0.0f), style);
    // The count covers the whole text, although only one page of lines is kept.
    info.pageCount = style.overflow == TextOverflowModes::Page ? KeepPage(lines, style, rect.height) : 1;
    const TMP_CharacterInfo ellipsis =
        style.overflow == TextOverflowModes::Ellipsis ? Ellipsis(style) : TMP_CharacterInfo{};
    // The ellipsis is measured beforehand because the cut must leave room for its advance.
    const Cut cut = CutToFit(characters, lines, shaped.advances, style, rect, ellipsis.advance);
    lines.resize(cut.lines);
    const float offset = VerticalOffset(lines, style, rect);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line line = lines[i];
        line.ascender += offset;
        line.baseline += offset;
        line.descender += offset;
        const bool lastLine = i + 1 == lines.size();
        // Only the last remaining line can be shortened; the ones above keep their full span.
        const int last = lastLine ? cut.lastCharacter : line.span.last;
        const float penEnd = PlaceLine(characters, shaped, line, last, style, rect, info);
        if (lastLine && cut.ellipsis)
            AppendEllipsis(characters, style, last + 1, penEnd, ellipsis, info);
    }
    info.characterCount = static_cast<int>(info.characterInfo.size());
    info.lineCount = static_cast<int>(info.lineInfo.size());
}

// Searches whole numbers of steps rather than adding up a float, so rounding errors do not
// accumulate. It relies on fitting being monotonic: if a size fits, smaller ones are taken to fit
// too. On return, info holds the last size tried, which may differ from the result.
float TextLayout::LargestFittingSize(const std::function<void(float size, TMP_TextInfo& info)>& layOut,
                                     const Rect& rect, float smallest, float largest, float step,
                                     TMP_TextInfo& info) {
    const auto fitsAt = [&](int steps) {
        layOut(static_cast<float>(steps) * step, info);
        return Fits(info, rect);
    };
    // The bounds may come in either order. The tolerance absorbs division error: 18 / 0.1 landing
    // slightly above 180 must still give 180, not 181.
    int low = static_cast<int>(std::ceil(std::min(smallest, largest) / step - kFitTolerance));
    int high = static_cast<int>(std::floor(std::max(smallest, largest) / step + kFitTolerance));
    if (fitsAt(high))
        return static_cast<float>(high) * step;
    while (low < high) {
        // Rounds up so that the range shrinks when middle fits: with low 180 and high 181, middle
        // is 181. Rounding down would give 180 and repeat forever.
        const int middle = low + (high - low + 1) / 2;
        if (fitsAt(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // The smallest size is returned without having been found to fit, so it is also the answer
    // when no size fits.
    return static_cast<float>(low) * step;
}

// Measures a finished layout, so it needs one built without cutting. Height runs from the first
// line's ascender to the last line's descender, and width is checked for each line on its own.
bool TextLayout::Fits(const TMP_TextInfo& info, const Rect& rect) {
    if (info.lineInfo.empty())
        return true;
    if (info.lineInfo.front().ascender - info.lineInfo.back().descender > rect.height + kFitTolerance)
        return false;
    for (const TMP_LineInfo& line : info.lineInfo) {
        float left = 0.0f;
        float right = 0.0f;
        bool any = false;
        // Counts from the first index, because an empty line's last index equals its first and
        // would suggest one character.
        for (int i = line.firstCharacterIndex; i < line.firstCharacterIndex + line.characterCount; ++i) {
            const TMP_CharacterInfo& character = info.characterInfo[static_cast<std::size_t>(i)];
            // Spaces at a line's end may hang past the edge, so they do not widen it; a space
            // between words is covered by the extent from left to right.
            if (IsSpace(character.character))
                continue;
            // Taking both extremes works for either text direction, as a right-to-left line places
            // its first character rightmost.
            left = any ? std::min(left, character.origin.x) : character.origin.x;
            right = std::max(any ? right : character.origin.x, character.origin.x + character.advance);
            any = true;
        }
        if (any && right - left > rect.width + kFitTolerance)
            return false;
    }
    return true;
}

// Splits the characters into the longest runs that share a typeface and shapes each run whole, so
// joined forms and ligatures can span changes of colour or size but not of typeface.
TextLayout::Shaped TextLayout::Shape(const Characters& characters, const Style& style) {
    Shaped shaped;
    shaped.advances.reserve(characters.size());
    shaped.glyphs.reserve(characters.size());
    const int count = static_cast<int>(characters.size());
    for (int first = 0; first < count;) {
        // Typefaces are compared by address, so a run ends exactly where ShapingFont returns
        // another object.
        const FontAsset* font = &ShapingFont(characters[static_cast<std::size_t>(first)], style);
        int end = first + 1;
        while (end < count && &ShapingFont(characters[static_cast<std::size_t>(end)], style) == font)
            ++end;
        ShapeRun(characters, first, end, style, shaped);
        first = end;
    }
    return shaped;
}

// Runs must be shaped in order and without gaps: the loop below finds its advances at the
// characters' own indexes, which holds only if each earlier character has added one entry.
void TextLayout::ShapeRun(const Characters& characters, int first, int end, const Style& style, Shaped& out) {
    const FontAsset& font = ShapingFont(characters[static_cast<std::size_t>(first)], style);
    std::u32string text;
    text.reserve(static_cast<std::size_t>(end - first));
    for (int i = first; i < end; ++i)
        text.push_back(characters[static_cast<std::size_t>(i)].character);
    font.AppendAdvances(text, style.rightToLeft, out.advances, out.glyphs);
    // Extra bold spacing applies only where a bold character is shaped with the regular font; a
    // real bold typeface has its own advances.
    const bool emboldened = &font == style.font;
    for (int i = first; i < end; ++i) {
        const RichTextParser::Character& character = characters[static_cast<std::size_t>(i)];
        float& advance = out.advances[static_cast<std::size_t>(i)];
        // From font units to pixels at the character's own size: 500 units at size 36 with 1000
        // units per em give 18.
        advance *= character.size / font.unitsPerEm;
        // A line feed keeps its scaled advance but gets no spacing.
        if (character.character != U'\n')
            advance += Spacing(character, style, emboldened && HasStyle(character.style, FontStyles::Bold));
    }
}

const FontAsset& TextLayout::ShapingFont(const RichTextParser::Character& character, const Style& style) {
    if (style.font->boldTypeface != nullptr && HasStyle(character.style, FontStyles::Bold))
        return *style.font->boldTypeface;
    return *style.font;
}

float TextLayout::Spacing(const RichTextParser::Character& character, const Style& style, bool boldSpacing) {
    float spacing = character.spacing + Hundredths(style.characterSpacing, character.size);
    if (character.character == U' ')
        spacing += Hundredths(style.wordSpacing, character.size);
    if (boldSpacing)
        spacing += Hundredths(style.font->boldSpacing, character.size);
    return spacing;
}

// Lays lines downward with y pointing up, so the first ascender is 0 and later values are
// negative. With ascender 900, descender -200, 1000 units per em and size 20, the scale is 0.02,
// the baseline -18 and the descender -22.
std::vector<TextLayout::Line> TextLayout::StackLines(const Characters& characters,
                                                     const std::vector<Span>& spans, const Style& style) {
    const FontAsset& font = *style.font;
    std::vector<Line> lines;
    lines.reserve(spans.size());
    float top = 0.0f;
    for (const Span& span : spans) {
        // The largest character sets the line's scale, so one big character lowers the baseline
        // for its whole line.
        const float scale = LargestSize(characters, span, style.fontSize) / font.unitsPerEm;
        const float baseline = top - font.ascender * scale;
        lines.push_back({span, top, baseline, baseline + font.descender * scale, scale});
        // The step is measured from this line's top to the next one's, using this line's scale.
        top -= LineStep(characters, span, style, scale);
    }
    return lines;
}

// The character that ends the line decides the step, so a line-height tag opened on the next line
// has no effect here.
float TextLayout::LineStep(const Characters& characters, const Span& span, const Style& style, float scale) {
    float height = style.font->lineHeight * scale;
    float spacing = style.lineSpacing;
    // The empty line after a final line feed has its last index one past the characters and must
    // not read one.
    if (span.last < static_cast<int>(characters.size())) {
        const RichTextParser::Character& last = characters[static_cast<std::size_t>(span.last)];
        // Percent scales the font's height, other values replace it: a height of 40 at 50% gives
        // 20, and line spacing 10 at size 36 then makes 23.6.
        if (last.lineHeight)
            height = last.lineHeight->unit == RichTextParser::Length::Unit::Percent
                         ? height * last.lineHeight->number / 100.0f
                         : last.lineHeight->number;
        if (last.character == U'\n')
            spacing += style.paragraphSpacing;
    }
    return height + Hundredths(spacing, style.fontSize);
}

// Groups lines into pages, drops those outside the page wanted and returns the page count. Without
// lines or a positive height, nothing is dropped and the count is 1.
int TextLayout::KeepPage(std::vector<Line>& lines, const Style& style, float height) {
    if (lines.empty() || !(height > 0.0f))
        return 1;
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].descender < lines[starts.back()].ascender - height - kFitTolerance)
            starts.push_back(i);
    }
    const int pages = static_cast<int>(starts.size());
    // A page past the end shows the last one: page 9 of 3 becomes index 2.
    const auto page = static_cast<std::size_t>(std::clamp(style.page, 1, pages) - 1);
    const std::size_t end = page + 1 < starts.size() ? starts[page + 1] : lines.size();
    // The tail goes first, since erasing the front would shift the indexes held in starts.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(end), lines.end());
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(starts[page]));
    // Moves the page's first line back to y = 0, where VerticalOffset expects the block to begin.
    const float shift = -lines.front().ascender;
    for (Line& line : lines) {
        line.ascender += shift;
        line.baseline += shift;
        line.descender += shift;
    }
    return pages;
}

// Decides how many lines remain and the last character shown, without changing the lines. Overflow
// in height drops the line and those below it; overflow in width ends the text within that line,
// dropping the lines below too. Linked cuts like Truncate.
TextLayout::Cut TextLayout::CutToFit(const Characters& characters, const std::vector<Line>& lines,
                                     const std::vector<float>& advances, const Style& style, const Rect& rect,
                                     float ellipsisAdvance) {
    // An empty text gives -1 as its last character.
    Cut cut{lines.size(), lines.empty() ? -1 : lines.back().span.last, false};
    if (style.overflow != TextOverflowModes::Truncate && style.overflow != TextOverflowModes::Ellipsis &&
        style.overflow != TextOverflowModes::Linked)
        return cut;
    bool cutShort = false;
    for (std::size_t i = 0; i < lines.size() && !cutShort; ++i) {
        if (rect.height > 0.0f && lines[i].descender < -rect.height - kFitTolerance) {
            // When even the first line is too tall, no lines remain and the last character is -1.
            cut = {i, i > 0 ? lines[i - 1].span.last : -1, false};
            cutShort = true;
            break;
        }
        // A shown character that crosses the edge causes the cut, while spaces may cross it. With
        // advances of 10 and width 35, the fourth character reaches 40, so the third is the last
        // kept.
        float x = 0.0f;
        const int end = std::min(lines[i].span.last, static_cast<int>(advances.size()) - 1);
        for (int c = lines[i].span.first; c <= end && rect.width > 0.0f; ++c) {
            x += advances[static_cast<std::size_t>(c)];
            if (x > rect.width + kFitTolerance &&
                !IsSpace(characters[static_cast<std::size_t>(c)].character)) {
                cut = {i + 1, c - 1, false};
                cutShort = true;
                break;
            }
        }
    }
    // Text that fits gets no ellipsis, and neither does one with no line left to hold it.
    if (!cutShort || style.overflow != TextOverflowModes::Ellipsis || cut.lines == 0)
        return cut;
    // The ellipsis takes the place of the characters at the end of the last line that leave it no room.
    const int first = lines[cut.lines - 1].span.first;
    float width = 0.0f;
    for (int c = first; c <= cut.lastCharacter; ++c)
        width += advances[static_cast<std::size_t>(c)];
    // A line feed must go even when there is room, as the ellipsis belongs on the same line,
    // before the break.
    const auto leavesNoRoom = [&] {
        return characters[static_cast<std::size_t>(cut.lastCharacter)].character == U'\n' ||
               (rect.width > 0.0f && width + ellipsisAdvance > rect.width + kFitTolerance);
    };
    // The bound is tested first, since leavesNoRoom reads the last character. With three
    // characters of 10, width 35 and an ellipsis of 8, 38 is too wide, so one is dropped and 28
    // fits.
    while (cut.lastCharacter >= first && leavesNoRoom()) {
        width -= advances[static_cast<std::size_t>(cut.lastCharacter)];
        --cut.lastCharacter;
    }
    cut.ellipsis = true;
    return cut;
}

// Returns the amount to add to each line's y. The rectangle's y is its bottom edge, and the lines
// come in with the first ascender at 0.
float TextLayout::VerticalOffset(const std::vector<Line>& lines, const Style& style, const Rect& rect) {
    const float top = rect.y + rect.height;
    // Guards the front and back calls below.
    if (lines.empty())
        return top;
    const float middle = rect.y + rect.height / 2.0f;
    switch (VerticalPart(style.alignment)) {
        case VerticalAlignmentOptions::Middle:
        case VerticalAlignmentOptions::Geometry:
            // Centres the block: in a rectangle from 0 to 100, lines from 0 to -40 get 50 + 20 =
            // 70 and so span 70 to 30.
            return middle - (lines.front().ascender + lines.back().descender) / 2.0f;
        case VerticalAlignmentOptions::Bottom:
            return rect.y - lines.back().descender;
        case VerticalAlignmentOptions::Baseline:
            // Puts the first line's baseline, not the block's centre, at the middle.
            return middle - lines.front().baseline;
        case VerticalAlignmentOptions::Capline:
            // Centres the first line's capitals by aiming half the cap height above its baseline
            // at the middle.
            return middle - (lines.front().baseline + style.font->capHeight * lines.front().scale / 2.0f);
        case VerticalAlignmentOptions::Top:
            break;
    }
    return top;
}

// Appends one line and its characters to info, and returns where the pen stopped, which is where
// AppendEllipsis continues.
float TextLayout::PlaceLine(const Characters& characters, const Shaped& shaped, const Line& line, int last,
                            const Style& style, const Rect& rect, TMP_TextInfo& info) {
    const int count = static_cast<int>(characters.size());
    // For the empty final line this makes last smaller than first, so the loop below places
    // nothing.
    const Span span{line.span.first, std::min(last, count - 1)};
    TMP_LineInfo lineInfo;
    lineInfo.firstCharacterIndex = static_cast<int>(info.characterInfo.size());
    lineInfo.ascender = line.ascender;
    lineInfo.baseline = line.baseline;
    lineInfo.descender = line.descender;
    // Marks a line that Justified leaves unstretched: one cut short, the text's last, or one
    // ending in a line feed. The order of tests matters: a first line cut before its first
    // character has last -1 and must not reach the lookup.
    const bool paragraphEnd = last < line.span.last || span.last + 1 >= count ||
                              characters[static_cast<std::size_t>(span.last)].character == U'\n';
    const Arrangement arrangement = Arrange(characters, shaped, span, paragraphEnd, style, rect);
    const int lineNumber = static_cast<int>(info.lineInfo.size());
    float x = arrangement.start;
    for (int i = span.first; i <= span.last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const RichTextParser::Character& character = characters[at];
        const float step = shaped.advances[at] + arrangement.Extra(characters, i);
        // Right to left, the pen moves before placing, so the origin is still the left side of the
        // character's space.
        if (style.rightToLeft)
            x -= step;
        info.characterInfo.push_back({character.character,
                                      character.index,
                                      {x, line.baseline},
                                      shaped.advances[at],
                                      character.color,
                                      lineNumber,
                                      character.style,
                                      character.size,
                                      shaped.glyphs[at]});
        if (!style.rightToLeft)
            x += step;
        lineInfo.width += step;
        ++lineInfo.characterCount;
    }
    // An empty line gets a last index equal to its first.
    lineInfo.lastCharacterIndex = lineInfo.firstCharacterIndex + std::max(lineInfo.characterCount - 1, 0);
    info.lineInfo.push_back(lineInfo);
    return x;
}

// The final shown character gets no stretch, so its far edge meets the rectangle's; trailing
// spaces get none either.
float TextLayout::Arrangement::Extra(const Characters& characters, int i) const {
    const bool gets =
        i < shownEnd && (!onSpaces || characters[static_cast<std::size_t>(i)].character == U' ');
    return gets ? stretch : 0.0f;
}

// Finds where the pen starts and how much to add per gap. Trailing spaces are left out of the
// width, so they do not shift centred or right-aligned text.
TextLayout::Arrangement TextLayout::Arrange(const Characters& characters, const Shaped& shaped,
                                            const Span& span, bool paragraphEnd, const Style& style,
                                            const Rect& rect) {
    Arrangement arrangement;
    arrangement.shownEnd = LastShown(characters, span);
    float shown = 0.0f;
    int spaces = 0;
    for (int i = span.first; i <= arrangement.shownEnd; ++i) {
        shown += shaped.advances[static_cast<std::size_t>(i)];
        spaces +=
            i < arrangement.shownEnd && characters[static_cast<std::size_t>(i)].character == U' ' ? 1 : 0;
    }
    const HorizontalAlignmentOptions alignment = LineAlignment(characters, span, style);
    const bool stretches = alignment == HorizontalAlignmentOptions::Flush ||
                           (alignment == HorizontalAlignmentOptions::Justified && !paragraphEnd);
    // One less than the shown characters, and not positive for an empty or single-character line,
    // which therefore is not stretched.
    const int gaps = arrangement.shownEnd - span.first;
    if (stretches && rect.width > shown && gaps > 0) {
        arrangement.onSpaces = spaces > 0;
        // Width 100 with 70 shown and 3 spaces adds 10 to each space; 7 characters without spaces
        // have 6 gaps and get 5 each.
        arrangement.stretch = (rect.width - shown) / static_cast<float>(arrangement.onSpaces ? spaces : gaps);
        shown = rect.width;
    }
    // Negative when the line is too wide, so a centred line then sticks out equally on both sides.
    const float room = rect.width - shown;
    arrangement.start = rect.x + (alignment == HorizontalAlignmentOptions::Center  ? room / 2.0f
                                  : alignment == HorizontalAlignmentOptions::Right ? room
                                                                                   : 0.0f);
    // Right to left, the pen starts at the text's right end: width 100 with 60 shown, centred,
    // starts at 20 + 60 = 80.
    if (style.rightToLeft)
        arrangement.start += shown;
    return arrangement;
}

// The line's first character decides, so an align tag opened midway through a line takes effect
// from the next one.
HorizontalAlignmentOptions TextLayout::LineAlignment(const Characters& characters, const Span& span,
                                                     const Style& style) {
    HorizontalAlignmentOptions alignment = HorizontalPart(style.alignment);
    if (span.first <= span.last && span.first < static_cast<int>(characters.size()))
        alignment = characters[static_cast<std::size_t>(span.first)].align.value_or(alignment);
    // Geometry is laid out as Center.
    return alignment == HorizontalAlignmentOptions::Geometry ? HorizontalAlignmentOptions::Center : alignment;
}

// Returns one before the span's first index when the line holds only spaces.
int TextLayout::LastShown(const Characters& characters, const Span& span) {
    int shownEnd = span.last;
    while (shownEnd >= span.first && IsSpace(characters[static_cast<std::size_t>(shownEnd)].character))
        --shownEnd;
    return shownEnd;
}

// Shaped alone at the text's own size; its place, index and colour are filled in by AppendEllipsis
// once the cut is known.
TMP_CharacterInfo TextLayout::Ellipsis(const Style& style) {
    Shaped shaped;
    style.font->AppendAdvances(std::u32string(1, kEllipsis), false, shaped.advances, shaped.glyphs);
    TMP_CharacterInfo ellipsis;
    ellipsis.character = kEllipsis;
    ellipsis.advance = shaped.advances.front() * style.fontSize / style.font->unitsPerEm;
    ellipsis.pointSize = style.fontSize;
    ellipsis.glyphIndex = shaped.glyphs.front();
    return ellipsis;
}

// Matches by source index rather than position, because paging and cutting may leave out
// characters. The parsed characters must be in ascending index order for the search.
void TextLayout::Recolor(const std::vector<RichTextParser::Character>& characters, TMP_TextInfo& info) {
    for (TMP_CharacterInfo& laidOut : info.characterInfo) {
        // Takes the last parsed character at or before the index, so an ellipsis indexed just past
        // the final character gets that character's colour.
        const auto after = std::upper_bound(
            characters.begin(), characters.end(), laidOut.index,
            [](int index, const RichTextParser::Character& parsed) { return index < parsed.index; });
        if (after != characters.begin())
            laidOut.color = std::prev(after)->color;
    }
}

// Must follow PlaceLine for the same line, as it extends the last line in info. The ellipsis takes
// its index and colour from the first character it replaces.
void TextLayout::AppendEllipsis(const Characters& characters, const Style& style, int replaced, float penEnd,
                                TMP_CharacterInfo ellipsis, TMP_TextInfo& info) {
    const auto& source =
        characters[static_cast<std::size_t>(std::min(replaced, static_cast<int>(characters.size()) - 1))];
    TMP_LineInfo& line = info.lineInfo.back();
    ellipsis.index = replaced < static_cast<int>(characters.size()) ? source.index : source.index + 1;
    // Right to left, the pen is the ellipsis's right edge, so its origin lies one advance further
    // left.
    ellipsis.origin = {style.rightToLeft ? penEnd - ellipsis.advance : penEnd, line.baseline};
    ellipsis.color = source.color;
    ellipsis.style = source.style;
    ellipsis.lineNumber = static_cast<int>(info.lineInfo.size()) - 1;
    info.characterInfo.push_back(ellipsis);
    line.lastCharacterIndex = static_cast<int>(info.characterInfo.size()) - 1;
    ++line.characterCount;
    line.width += ellipsis.advance;
}

// An empty line has no character to measure and uses the given size, which keeps its height.
float TextLayout::LargestSize(const Characters& characters, const Span& span, float emptyLineSize) {
    float largest = 0.0f;
    for (int i = span.first; i <= span.last && i < static_cast<int>(characters.size()); ++i)
        largest = std::max(largest, characters[static_cast<std::size_t>(i)].size);
    return largest > 0.0f ? largest : emptyLineSize;
}

// Breaks greedily at the last space before the overflow; a width of 0 or less breaks only at line
// feeds. The space or line feed stays at the end of its line, so the spans cover the characters
// without gaps.
std::vector<TextLayout::Span> TextLayout::BreakLines(const Characters& characters,
                                                     const std::vector<float>& advances, float width) {
    const bool wrap = width > 0.0f;
    const int count = static_cast<int>(characters.size());
    std::vector<Span> spans;
    int lineStart = 0;
    int lastSpace = -1;
    float lineWidth = 0.0f;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const char32_t c = characters[at].character;
        if (c == U'\n') {
            spans.push_back({lineStart, i});
            lineStart = i + 1;
            lastSpace = -1;
            lineWidth = 0.0f;
            continue;
        }
        // A word with no space before it on its line is not split and runs past the edge. With
        // advances of 10 and width 50, the sixth character of "aaa bbb" reaches 60, so the spans
        // become 0 to 3 and 4 to 6.
        if (wrap && c != U' ' && lineWidth + advances[at] > width && lastSpace >= lineStart) {
            spans.push_back({lineStart, lastSpace});
            lineWidth = 0.0f;
            // Carries over the part of the word already measured: in that example, the single
            // character at index 4.
            for (int moved = lastSpace + 1; moved < i; ++moved)
                lineWidth += advances[static_cast<std::size_t>(moved)];
            lineStart = lastSpace + 1;
            lastSpace = -1;
        }
        lineWidth += advances[at];
        if (c == U' ')
            lastSpace = i;
    }
    // A final line feed opens an empty line whose indexes are one past the end: "a" plus a line
    // feed gives 0 to 1 and 2 to 2. An empty text gives no span.
    if (lineStart < count)
        spans.push_back({lineStart, count - 1});
    else if (count > 0)
        spans.push_back({count, count});
    return spans;
}

}  // namespace engine
