/*
 * Keeps a text's settings and turns them into a laid-out result when one is asked for. Setters
 * store a value and set a dirty flag; textInfo then rebuilds the cached layout if the flag is set
 * or the rectangle differs from the one last used, and merely recolours it if the colour alone
 * changed. Building decodes the UTF-8 text, parses its tags and hands the characters to TextLayout
 * with a copy of the settings: once, or several times while auto size searches.
 */
#include "platform/text/TMP_Text.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/FontAsset.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/Utf8.h"
#include "platform/ui/canvas/RectTransform.h"

namespace engine {
namespace {

// Auto size tries the sizes in tenths.
constexpr float kAutoSizeStep = 0.1f;

}  // namespace

// The font property reads font_ itself, since font() would report the built-in font for a text
// that has none set.
void TMP_Text::Reflect(TypeBuilder<TMP_Text>& type) {
    type.Inherits<Graphic>()
        .Property("text", &TMP_Text::text, &TMP_Text::SetText)
        .Property("richText", &TMP_Text::richText, &TMP_Text::SetRichText)
        .Property(
            "font", [](const TMP_Text& self) { return self.font_; }, &TMP_Text::SetFont)
        .Property("fontSize", &TMP_Text::fontSize, &TMP_Text::SetFontSize)
        .Property("fontStyle", &TMP_Text::fontStyle, &TMP_Text::SetFontStyle)
        .Property("enableWordWrapping", &TMP_Text::enableWordWrapping, &TMP_Text::SetEnableWordWrapping)
        .Property("alignment", &TMP_Text::alignment, &TMP_Text::SetAlignment)
        .Property("characterSpacing", &TMP_Text::characterSpacing, &TMP_Text::SetCharacterSpacing)
        .Property("wordSpacing", &TMP_Text::wordSpacing, &TMP_Text::SetWordSpacing)
        .Property("lineSpacing", &TMP_Text::lineSpacing, &TMP_Text::SetLineSpacing)
        .Property("paragraphSpacing", &TMP_Text::paragraphSpacing, &TMP_Text::SetParagraphSpacing)
        .Property("overflowMode", &TMP_Text::overflowMode, &TMP_Text::SetOverflowMode)
        .Property("pageToDisplay", &TMP_Text::pageToDisplay, &TMP_Text::SetPageToDisplay)
        .Property("isRightToLeftText", &TMP_Text::isRightToLeftText, &TMP_Text::SetIsRightToLeftText)
        .Property("enableAutoSizing", &TMP_Text::enableAutoSizing, &TMP_Text::SetEnableAutoSizing)
        .Property("fontSizeMin", &TMP_Text::fontSizeMin, &TMP_Text::SetFontSizeMin)
        .Property("fontSizeMax", &TMP_Text::fontSizeMax, &TMP_Text::SetFontSizeMax);
}
ENGINE_REFLECTION(TMP_Text);

// Setting an equal text keeps the cached layout; the other setters mark it dirty even when the
// value is unchanged.
void TMP_Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        MarkDirty();
    }
}

void TMP_Text::SetRichText(bool richText) {
    richText_ = richText;
    MarkDirty();
}

const std::shared_ptr<FontAsset>& TMP_Text::font() const {
    return font_ != nullptr ? font_ : FontAsset::Default();
}

void TMP_Text::SetFont(std::shared_ptr<FontAsset> font) {
    font_ = std::move(font);
    MarkDirty();
}

void TMP_Text::SetFontSize(float size) {
    // Zero or a negative size keeps the earlier one, so the stored size stays above zero.
    fontSize_ = size > 0.0f ? size : fontSize_;
    MarkDirty();
}

void TMP_Text::SetFontStyle(FontStyles style) {
    fontStyle_ = style;
    MarkDirty();
}

void TMP_Text::SetEnableWordWrapping(bool wrapping) {
    layout_.wrap = wrapping;
    MarkDirty();
}

void TMP_Text::SetAlignment(TextAlignmentOptions alignment) {
    layout_.alignment = alignment;
    MarkDirty();
}

void TMP_Text::SetCharacterSpacing(float spacing) {
    layout_.characterSpacing = spacing;
    MarkDirty();
}

void TMP_Text::SetWordSpacing(float spacing) {
    layout_.wordSpacing = spacing;
    MarkDirty();
}

void TMP_Text::SetLineSpacing(float spacing) {
    layout_.lineSpacing = spacing;
    MarkDirty();
}

void TMP_Text::SetParagraphSpacing(float spacing) {
    layout_.paragraphSpacing = spacing;
    MarkDirty();
}

void TMP_Text::SetOverflowMode(TextOverflowModes mode) {
    layout_.overflow = mode;
    MarkDirty();
}

void TMP_Text::SetPageToDisplay(int page) {
    // Pages count from 1, so 0 or -3 becomes 1. The upper limit is applied in
    // TextLayout::KeepPage, where the page count is known.
    layout_.page = std::max(page, 1);
    MarkDirty();
}

void TMP_Text::SetIsRightToLeftText(bool rightToLeft) {
    layout_.rightToLeft = rightToLeft;
    MarkDirty();
}

void TMP_Text::SetEnableAutoSizing(bool autoSizing) {
    autoSizing_ = autoSizing;
    MarkDirty();
}

void TMP_Text::SetFontSizeMin(float size) {
    fontSizeMin_ = size > 0.0f ? size : fontSizeMin_;
    MarkDirty();
}

void TMP_Text::SetFontSizeMax(float size) {
    fontSizeMax_ = size > 0.0f ? size : fontSizeMax_;
    MarkDirty();
}

// The reference is to the cached layout, which a later rebuild overwrites in place.
const TMP_TextInfo& TMP_Text::textInfo() {
    // The rectangle is compared on each call because a resize does not pass through the setters
    // that mark the text dirty.
    if (dirty_ || LayoutRect() != laidOutIn_) {
        ForceMeshUpdate();
    } else if (color() != laidOutColor_) {
        // Parsing at fontSize_ is enough even with auto size on: Recolor reads only colours and
        // source indexes.
        laidOutColor_ = color();
        TextLayout::Recolor(
            RichTextParser::Parse(Utf8::Decode(text_), richText_, {color(), fontSize_, fontStyle_}), info_);
    }
    return info_;
}

void TMP_Text::ForceMeshUpdate(bool, bool) {
    laidOutIn_ = LayoutRect();
    laidOutColor_ = color();
    const float size = autoSizing_ ? AutoSize(laidOutIn_) : fontSize_;
    // A separate build is needed after AutoSize, which uses info_ as its scratch space and leaves
    // the last size tried there, not necessarily the one it returned.
    LayOut(laidOutIn_, size, layout_, info_);
    dirty_ = false;
}

// Works on a copy of the settings and a local result, so the cached layout and the dirty flag stay
// as they are.
TMP_TextInfo TMP_Text::LayOutIn(const Rect& rect, bool wrapping) const {
    TextLayout::Style style = layout_;
    style.wrap = wrapping;
    style.overflow = TextOverflowModes::Overflow;
    TMP_TextInfo info;
    LayOut(rect, fontSize_, style, info);
    return info;
}

void TMP_Text::LayOut(const Rect& rect, float size, const TextLayout::Style& style,
                      TMP_TextInfo& info) const {
    const auto characters =
        RichTextParser::Parse(Utf8::Decode(text_), richText_, {color(), size, fontStyle_});
    // The tried size is also the parser's default, so size tags in percent follow it: 150% gives
    // 30 when 20 is tried.
    TextLayout::Style sized = style;
    sized.font = font().get();
    sized.fontSize = size;
    TextLayout::Build(characters, sized, rect, info);
}

float TMP_Text::AutoSize(const Rect& rect) {
    // Tried without cutting, so a size that does not fit shows as such.
    TextLayout::Style whole = layout_;
    whole.overflow = TextOverflowModes::Overflow;
    return TextLayout::LargestFittingSize(
        [&](float size, TMP_TextInfo& info) { LayOut(rect, size, whole, info); }, rect, fontSizeMin_,
        fontSizeMax_, kAutoSizeStep, info_);
}

std::string TMP_Text::GetParsedText() {
    std::string parsed;
    // Size and colour are mere placeholders for the parser here, as only the code points are read.
    for (const auto& character : RichTextParser::Parse(Utf8::Decode(text_), richText_, {color(), fontSize_}))
        Utf8::Append(parsed, character.character);
    return parsed;
}

Rect TMP_Text::LayoutRect() const {
    const RectTransform* rectangle = rectTransform();
    return rectangle != nullptr ? rectangle->rect() : Rect();
}

}  // namespace engine
