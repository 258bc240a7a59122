#include "platform/text/TextLayout.h"

#include <algorithm>

namespace engine {

TMP_TextInfo TextLayout::Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                               const Rect& rect) {
    TMP_TextInfo info;
    Build(characters, style, rect, info);
    return info;
}

void TextLayout::Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                       const Rect& rect, TMP_TextInfo& info) {
    const FontAsset& font = *style.font;
    const std::vector<float> advances = Advances(characters, style);
    info.characterCount = static_cast<int>(characters.size());
    info.characterInfo.clear();
    info.lineInfo.clear();
    info.characterInfo.reserve(characters.size());
    const std::vector<Span> spans = BreakLines(characters, advances, style.wrap ? rect.width : 0.0f);
    float top = rect.y + rect.height;
    for (std::size_t line = 0; line < spans.size(); ++line) {
        TMP_LineInfo lineInfo;
        lineInfo.firstCharacterIndex = spans[line].first;
        lineInfo.lastCharacterIndex = spans[line].last;
        const float scale = LargestSize(characters, spans[line], style.fontSize) / font.unitsPerEm;
        lineInfo.ascender = top;
        top -= font.lineHeight * scale;
        lineInfo.baseline = lineInfo.ascender - font.ascender * scale;
        lineInfo.descender = lineInfo.baseline + font.descender * scale;
        const float start = rect.x + AlignmentOffset(characters, advances, spans[line], rect.width);
        float x = start;
        for (int i = spans[line].first; i <= spans[line].last && i < info.characterCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            info.characterInfo.push_back({characters[at].character,
                                          characters[at].index,
                                          {x, lineInfo.baseline},
                                          advances[at],
                                          characters[at].color,
                                          static_cast<int>(line),
                                          FontStyles::Normal,
                                          characters[at].size});
            x += advances[at];
            ++lineInfo.characterCount;
        }
        lineInfo.width = x - start;
        info.lineInfo.push_back(lineInfo);
    }
    info.lineCount = static_cast<int>(info.lineInfo.size());
}

std::vector<float> TextLayout::Advances(const std::vector<RichTextParser::Character>& characters,
                                        const Style& style) {
    std::u32string text;
    text.reserve(characters.size());
    for (const RichTextParser::Character& character : characters)
        text.push_back(character.character);
    std::vector<float> advances;
    advances.reserve(characters.size());
    style.font->AppendAdvances(text, advances);
    for (std::size_t i = 0; i < advances.size(); ++i) {
        advances[i] *= characters[i].size / style.font->unitsPerEm;
        if (characters[i].character != U'\n')
            advances[i] += characters[i].spacing;
    }
    return advances;
}

float TextLayout::AlignmentOffset(const std::vector<RichTextParser::Character>& characters,
                                  const std::vector<float>& advances, const Span& span, float width) {
    const int end = std::min(span.last, static_cast<int>(characters.size()) - 1);
    if (span.first > end)
        return 0.0f;
    const RichTextParser::Align align = characters[static_cast<std::size_t>(span.first)].align;
    if (align == RichTextParser::Align::Left)
        return 0.0f;
    int shownEnd = end;
    while (shownEnd >= span.first && (characters[static_cast<std::size_t>(shownEnd)].character == U' ' ||
                                      characters[static_cast<std::size_t>(shownEnd)].character == U'\n'))
        --shownEnd;
    float shown = 0.0f;
    for (int i = span.first; i <= shownEnd; ++i)
        shown += advances[static_cast<std::size_t>(i)];
    const float room = width - shown;
    return align == RichTextParser::Align::Center ? room / 2.0f : room;
}

float TextLayout::LargestSize(const std::vector<RichTextParser::Character>& characters, const Span& span,
                              float emptyLineSize) {
    float largest = 0.0f;
    for (int i = span.first; i <= span.last && i < static_cast<int>(characters.size()); ++i)
        largest = std::max(largest, characters[static_cast<std::size_t>(i)].size);
    return largest > 0.0f ? largest : emptyLineSize;
}

std::vector<TextLayout::Span> TextLayout::BreakLines(const std::vector<RichTextParser::Character>& characters,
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
        if (wrap && c != U' ' && lineWidth + advances[at] > width && lastSpace >= lineStart) {
            spans.push_back({lineStart, lastSpace});
            lineWidth = 0.0f;
            for (int moved = lastSpace + 1; moved < i; ++moved)
                lineWidth += advances[static_cast<std::size_t>(moved)];
            lineStart = lastSpace + 1;
            lastSpace = -1;
        }
        lineWidth += advances[at];
        if (c == U' ')
            lastSpace = i;
    }
    if (lineStart < count)
        spans.push_back({lineStart, count - 1});
    else if (count > 0)
        spans.push_back({count, count});
    return spans;
}

}  // namespace engine
