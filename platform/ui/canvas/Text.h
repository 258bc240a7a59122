#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/core/math/Rect.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_TextInfo.h"
#include "platform/ui/canvas/Graphic.h"

namespace engine {

class FontAsset;

// Where text sits in its rectangle, with the engine's numeric values.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// The legacy text's styles.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// Whether lines wrap at the rectangle's width, and whether lines below its bottom are shown.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

inline constexpr EnumName<FontStyle> kFontStyleNames[] = {{FontStyle::Normal, "Normal"},
                                                          {FontStyle::Bold, "Bold"},
                                                          {FontStyle::Italic, "Italic"},
                                                          {FontStyle::BoldAndItalic, "BoldAndItalic"}};
constexpr std::span<const EnumName<FontStyle>> EnumNames(FontStyle) {
    return kFontStyleNames;
}
inline constexpr EnumName<HorizontalWrapMode> kHorizontalWrapModeNames[] = {
    {HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}};
constexpr std::span<const EnumName<HorizontalWrapMode>> EnumNames(HorizontalWrapMode) {
    return kHorizontalWrapModeNames;
}
inline constexpr EnumName<VerticalWrapMode> kVerticalWrapModeNames[] = {
    {VerticalWrapMode::Truncate, "Truncate"}, {VerticalWrapMode::Overflow, "Overflow"}};
constexpr std::span<const EnumName<VerticalWrapMode>> EnumNames(VerticalWrapMode) {
    return kVerticalWrapModeNames;
}

// A graphic showing a text: the legacy text component. It is laid out as the text components lay out
// (platform/text/TextLayout), with its font (the default when none is set), whole-number size, style,
// alignment, rich text (on by default), line spacing (a multiple of the font's line height), wrapping
// at the width (on by default), the lines below the bottom left out (by default) and best fit (the
// largest whole size from resizeTextMinSize to resizeTextMaxSize at which the lines fit).
class Text : public Graphic {
public:
    ENGINE_REFLECTED(Text);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Never null: the default font when none was set.
    const std::shared_ptr<FontAsset>& font() const;
    void SetFont(std::shared_ptr<FontAsset> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool richText);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);

    // The layout, built on demand after the text, a setting or the rectangle changed; a change of colour
    // alone colours its characters again where they stand.
    const TMP_TextInfo& textInfo();

private:
    void MarkDirty() { dirty_ = true; }
    Rect LayoutRect() const;
    void LayOut(const Rect& rect, float size, TMP_TextInfo& info) const;

    std::string text_;
    std::shared_ptr<FontAsset> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    TMP_TextInfo info_;
    bool dirty_ = true;
    Rect laidOutIn_;
    Color laidOutColor_;
};

}  // namespace engine
