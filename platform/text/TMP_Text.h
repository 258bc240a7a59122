#pragma once

#include <memory>
#include <string>

#include "platform/core/math/Rect.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/FontStyles.h"
#include "platform/text/TMP_TextInfo.h"
#include "platform/text/TextAlignmentOptions.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextOverflowModes.h"
#include "platform/ui/canvas/Graphic.h"

namespace engine {

class FontAsset;

// Base of the text components: a UTF-8 text (positions count code points), rich text on or off, a
// font (the built-in default when none is set), a size and style, the alignment, the spacing of
// characters, words, lines and paragraphs (in hundredths of an em), word wrapping, the overflow mode,
// auto size and right-to-left text. With auto size on, the text takes the largest size between
// fontSizeMin and fontSizeMax, in tenths, at which its lines fit the rectangle (the smallest where none
// does); fontSize stays as set. The layout, textInfo, is built on demand, after the text, a setting or the
// rectangle changed, or at once by ForceMeshUpdate; after a change of colour alone its characters are
// coloured again where they stand.
class TMP_Text : public Graphic {
public:
    ENGINE_REFLECTED(TMP_Text);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool richText() const { return richText_; }
    void SetRichText(bool richText);
    // Never null: the built-in font when none was set.
    const std::shared_ptr<FontAsset>& font() const;
    void SetFont(std::shared_ptr<FontAsset> font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontStyles fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyles style);
    bool enableWordWrapping() const { return layout_.wrap; }
    void SetEnableWordWrapping(bool wrapping);
    TextAlignmentOptions alignment() const { return layout_.alignment; }
    void SetAlignment(TextAlignmentOptions alignment);
    float characterSpacing() const { return layout_.characterSpacing; }
    void SetCharacterSpacing(float spacing);
    float wordSpacing() const { return layout_.wordSpacing; }
    void SetWordSpacing(float spacing);
    float lineSpacing() const { return layout_.lineSpacing; }
    void SetLineSpacing(float spacing);
    float paragraphSpacing() const { return layout_.paragraphSpacing; }
    void SetParagraphSpacing(float spacing);
    TextOverflowModes overflowMode() const { return layout_.overflow; }
    void SetOverflowMode(TextOverflowModes mode);
    int pageToDisplay() const { return layout_.page; }
    void SetPageToDisplay(int page);
    bool isRightToLeftText() const { return layout_.rightToLeft; }
    void SetIsRightToLeftText(bool rightToLeft);
    bool enableAutoSizing() const { return autoSizing_; }
    void SetEnableAutoSizing(bool autoSizing);
    float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float size);
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float size);

    const TMP_TextInfo& textInfo();
    // Lays the text out now (the flags are accepted for the callers' habit; the layout never depends on
    // them).
    void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
    // The layout of the text in another rectangle, wrapped or not, at its own size, with every line
    // (auto size and the overflow mode left out): what the layout groups measure.
    TMP_TextInfo LayOutIn(const Rect& rect, bool wrapping) const;
    // The text without its tags.
    std::string GetParsedText();

protected:
    TMP_Text() = default;

private:
    void MarkDirty() { dirty_ = true; }
    Rect LayoutRect() const;
    void LayOut(const Rect& rect, float size, const TextLayout::Style& style, TMP_TextInfo& info) const;
    // The largest size, in tenths, at which the text fits the rectangle.
    float AutoSize(const Rect& rect);

    std::string text_;
    bool richText_ = true;
    std::shared_ptr<FontAsset> font_;
    float fontSize_ = 36.0f;
    FontStyles fontStyle_ = FontStyles::Normal;
    // The settings of the layout; its font and size are filled in when it is built.
    TextLayout::Style layout_;
    bool autoSizing_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;

    TMP_TextInfo info_;
    bool dirty_ = true;
    Rect laidOutIn_;
    Color laidOutColor_;
};

}  // namespace engine
