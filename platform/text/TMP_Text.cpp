#include "platform/text/TMP_Text.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/FontAsset.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "platform/ui/canvas/RectTransform.h"

namespace engine {

void TMP_Text::Reflect(TypeBuilder<TMP_Text>& type) {
    type.Inherits<Graphic>()
        .Property("text", &TMP_Text::text, &TMP_Text::SetText)
        .Property("richText", &TMP_Text::richText, &TMP_Text::SetRichText)
        .Property(
            "font", [](const TMP_Text& self) { return self.font_; }, &TMP_Text::SetFont)
        .Property("fontSize", &TMP_Text::fontSize, &TMP_Text::SetFontSize)
        .Property("enableWordWrapping", &TMP_Text::enableWordWrapping, &TMP_Text::SetEnableWordWrapping);
}
ENGINE_REFLECTION(TMP_Text);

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
    fontSize_ = size > 0.0f ? size : fontSize_;
    MarkDirty();
}

void TMP_Text::SetEnableWordWrapping(bool wrapping) {
    wrapping_ = wrapping;
    MarkDirty();
}

const TMP_TextInfo& TMP_Text::textInfo() {
    if (dirty_ || LayoutRect() != laidOutIn_)
        ForceMeshUpdate();
    return info_;
}

void TMP_Text::ForceMeshUpdate(bool, bool) {
    laidOutIn_ = LayoutRect();
    const auto characters = RichTextParser::Parse(Utf8::Decode(text_), richText_, color(), fontSize_);
    TextLayout::Build(characters, {font().get(), fontSize_, wrapping_}, laidOutIn_, info_);
    dirty_ = false;
}

std::string TMP_Text::GetParsedText() {
    std::string parsed;
    for (const auto& character : RichTextParser::Parse(Utf8::Decode(text_), richText_, color(), fontSize_))
        Utf8::Append(parsed, character.character);
    return parsed;
}

Rect TMP_Text::LayoutRect() const {
    const RectTransform* rectangle = rectTransform();
    return rectangle != nullptr ? rectangle->rect() : Rect();
}

}  // namespace engine
