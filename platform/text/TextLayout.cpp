#include "platform/text/TextLayout.h"

namespace engine {

TMP_TextInfo TextLayout::Build(const std::vector<RichTextParser::Character>& characters, const Style& style,
                               const Rect& rect) {
    const FontAsset& font = *style.font;
    const float scale = style.fontSize / font.unitsPerEm;
    TMP_TextInfo info;
    info.characterCount = static_cast<int>(characters.size());
    info.characterInfo.reserve(characters.size());
    const std::vector<Span> spans = BreakLines(characters, style, rect.width);
    for (std::size_t line = 0; line < spans.size(); ++line) {
        TMP_LineInfo lineInfo;
        lineInfo.firstCharacterIndex = spans[line].first;
        lineInfo.lastCharacterIndex = spans[line].last;
        lineInfo.ascender = rect.y + rect.height - static_cast<float>(line) * font.lineHeight * scale;
        lineInfo.baseline = lineInfo.ascender - font.ascender * scale;
        lineInfo.descender = lineInfo.baseline + font.descender * scale;
        float x = rect.x;
        for (int i = spans[line].first; i <= spans[line].last && i < info.characterCount; ++i) {
            const RichTextParser::Character& character = characters[static_cast<std::size_t>(i)];
            const float advance =
                character.character == U'\n' ? 0.0f : font.Advance(character.character) * scale;
            info.characterInfo.push_back({character.character,
                                          character.index,
                                          {x, lineInfo.baseline},
                                          advance,
                                          character.color,
                                          static_cast<int>(line)});
            x += advance;
            ++lineInfo.characterCount;
        }
        lineInfo.width = x - rect.x;
        info.lineInfo.push_back(lineInfo);
    }
    info.lineCount = static_cast<int>(info.lineInfo.size());
    return info;
}

std::vector<TextLayout::Span> TextLayout::BreakLines(const std::vector<RichTextParser::Character>& characters,
                                                     const Style& style, float width) {
    const float scale = style.fontSize / style.font->unitsPerEm;
    const bool wrap = style.wrap && width > 0.0f;
    const int count = static_cast<int>(characters.size());
    std::vector<Span> spans;
    int lineStart = 0;
    int lastSpace = -1;
    float lineWidth = 0.0f;
    for (int i = 0; i < count; ++i) {
        const char32_t c = characters[static_cast<std::size_t>(i)].character;
        if (c == U'\n') {
            spans.push_back({lineStart, i});
            lineStart = i + 1;
            lastSpace = -1;
            lineWidth = 0.0f;
            continue;
        }
        const float advance = style.font->Advance(c) * scale;
        if (wrap && c != U' ' && lineWidth + advance > width && lastSpace >= lineStart) {
            spans.push_back({lineStart, lastSpace});
            lineWidth = 0.0f;
            for (int moved = lastSpace + 1; moved < i; ++moved)
                lineWidth +=
                    style.font->Advance(characters[static_cast<std::size_t>(moved)].character) * scale;
            lineStart = lastSpace + 1;
            lastSpace = -1;
        }
        lineWidth += advance;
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
