#pragma once

#include <memory>
#include <string>

#include "platform/core/math/Rect.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_TextInfo.h"
#include "platform/ui/canvas/Graphic.h"

namespace engine {

class FontAsset;

// Base of the text components: a UTF-8 text (positions count code points), rich text on or off, a
// font (the built-in default when none is set), a size and word wrapping. The layout, textInfo, is
// built on demand, after the text, a setting or the rectangle changed, or at once by ForceMeshUpdate.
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
    bool enableWordWrapping() const { return wrapping_; }
    void SetEnableWordWrapping(bool wrapping);

    const TMP_TextInfo& textInfo();
    // Lays the text out now (the flags are accepted for the callers' habit; the layout never depends on
    // them).
    void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
    // The text without its tags.
    std::string GetParsedText();

protected:
    TMP_Text() = default;

private:
    void MarkDirty() { dirty_ = true; }
    Rect LayoutRect() const;

    std::string text_;
    bool richText_ = true;
    std::shared_ptr<FontAsset> font_;
    float fontSize_ = 36.0f;
    bool wrapping_ = true;

    TMP_TextInfo info_;
    bool dirty_ = true;
    Rect laidOutIn_;
};

}  // namespace engine
