/*
 * Holds the settings of a text graphic and lays its characters out when textInfo is asked for
 * them. The setters only store a value and mark the layout dirty; the work waits for textInfo,
 * which compares the dirty flag, the rectangle and the colour with those of the last layout. It
 * then returns the kept result, recolours it, or lays it out again through LayOut. A new setting
 * that affects the layout must therefore mark it dirty, or the old result stays in use.
 */
#include "platform/ui/canvas/Text.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/FontAsset.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/TextAnchorNames.h"

namespace engine {
namespace {

// Best fit tries whole sizes.
constexpr float kBestFitStep = 1.0f;

TextAlignmentOptions AlignmentOf(TextAnchor anchor) {
    // Indexed by the anchor's number, so the order must follow TextAnchor row by row: MiddleRight
    // is 5 and picks Right.
    constexpr TextAlignmentOptions kAlignments[] = {
        TextAlignmentOptions::TopLeft,    TextAlignmentOptions::Top,    TextAlignmentOptions::TopRight,
        TextAlignmentOptions::Left,       TextAlignmentOptions::Center, TextAlignmentOptions::Right,
        TextAlignmentOptions::BottomLeft, TextAlignmentOptions::Bottom, TextAlignmentOptions::BottomRight};
    return kAlignments[static_cast<std::size_t>(anchor)];
}

FontStyles StylesOf(FontStyle style) {
    // The number carries over unchanged, so BoldAndItalic, 3, arrives as the bits of Bold, 1, and
    // Italic, 2, together.
    return static_cast<FontStyles>(static_cast<int>(style));
}

}  // namespace

void Text::Reflect(TypeBuilder<Text>& type) {
    // The font is read from the field rather than through font(), so a text without its own font
    // reports none instead of the default.
    type.Inherits<Graphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Property(
            "font", [](const Text& self) { return self.font_; }, &Text::SetFont)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
}
ENGINE_REFLECTION(Text);

void Text::SetText(std::string text) {
    // Setting the same text again keeps the finished layout, which suits callers that set it every
    // frame.
    if (text != text_) {
        text_ = std::move(text);
        MarkDirty();
    }
}

const std::shared_ptr<FontAsset>& Text::font() const {
    return font_ != nullptr ? font_ : FontAsset::Default();
}

void Text::SetFont(std::shared_ptr<FontAsset> font) {
    font_ = std::move(font);
    MarkDirty();
}

void Text::SetFontSize(int size) {
    // A size of zero or less leaves the previous one in place; the best fit limits below do the
    // same.
    fontSize_ = size > 0 ? size : fontSize_;
    MarkDirty();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    MarkDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    MarkDirty();
}

void Text::SetSupportRichText(bool richText) {
    richText_ = richText;
    MarkDirty();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    MarkDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    MarkDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    MarkDirty();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
    bestFit_ = bestFit;
    MarkDirty();
}

void Text::SetResizeTextMinSize(int size) {
    bestFitMin_ = size > 0 ? size : bestFitMin_;
    MarkDirty();
}

void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = size > 0 ? size : bestFitMax_;
    MarkDirty();
}

const TMP_TextInfo& Text::textInfo() {
    const Rect rect = LayoutRect();
    // The rectangle is compared here because nothing marks the text dirty when its transform
    // changes size.
    if (!dirty_ && rect == laidOutIn_) {
        if (color() != laidOutColor_) {
            laidOutColor_ = color();
            // The text is parsed again with the new base colour, and the placed characters in
            // info_ take their colours from that.
            TextLayout::Recolor(
                RichTextParser::Parse(Utf8::Decode(text_), richText_,
                                      {color(), static_cast<float>(fontSize_), StylesOf(fontStyle_)}),
                info_);
        }
        return info_;
    }
    laidOutIn_ = rect;
    laidOutColor_ = color();
    float size = static_cast<float>(fontSize_);
    // Each trial runs the full layout at one size, from the minimum to the maximum in whole steps,
    // and fontSize_ is not used.
    if (bestFit_)
        size = TextLayout::LargestFittingSize(
            [&](float tried, TMP_TextInfo& info) { LayOut(rect, tried, info); }, rect,
            static_cast<float>(bestFitMin_), static_cast<float>(bestFitMax_), kBestFitStep, info_);
    // Runs after best fit too, so that info_ ends up holding the chosen size whichever trial came
    // last.
    LayOut(rect, size, info_);
    dirty_ = false;
    return info_;
}

// Parses and lays out at the given size without touching the cached state, so best fit can call it
// repeatedly. A line spacing of 1 adds nothing; 1.5 with a line height of 1.2 em adds 0.5 * 1.2 *
// 100 = 60 hundredths of an em.
void Text::LayOut(const Rect& rect, float size, TMP_TextInfo& info) const {
    const auto characters =
        RichTextParser::Parse(Utf8::Decode(text_), richText_, {color(), size, StylesOf(fontStyle_)});
    const FontAsset& shown = *font();
    TextLayout::Style style;
    style.font = &shown;
    style.fontSize = size;
    style.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    style.alignment = AlignmentOf(alignment_);
    // A multiple of the line height, as the spacing the layout adds in hundredths of an em.
    style.lineSpacing = (lineSpacing_ - 1.0f) * shown.lineHeight / shown.unitsPerEm * 100.0f;
    // Truncated, the text shows the lines of its first page: those that fit the height.
    style.overflow = verticalOverflow_ == VerticalWrapMode::Truncate ? TextOverflowModes::Page
                                                                     : TextOverflowModes::Overflow;
    TextLayout::Build(characters, style, rect, info);
}

Rect Text::LayoutRect() const {
    const RectTransform* rectangle = rectTransform();
    // Without a rect transform the layout gets a default rectangle.
    return rectangle != nullptr ? rectangle->rect() : Rect();
}

}  // namespace engine
