/*
 * Connects the input field base to a TMP_Text: the base supplies the text, and the overrides write
 * it to the label or hand the label back as graphic and layout. With no label set, writing does
 * nothing and the getters return null.
 */
#include "platform/ui/controls/TMP_InputField.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"

namespace engine {

void TMP_InputField::Reflect(TypeBuilder<TMP_InputField>& type) {
    type.Inherits<InputFieldBase>()
        .Property("textComponent", &TMP_InputField::textComponent, &TMP_InputField::SetTextComponent)
        .Property("richText", &TMP_InputField::richText, &TMP_InputField::SetRichText);
}
ENGINE_REFLECTION(TMP_InputField);

void TMP_InputField::SetTextComponent(Ref<TMP_Text> component) {
    textComponent_ = std::move(component);
    // A new label gets the stored rich-text setting before the text, so the text is not first
    // shown under the label's own setting.
    ApplyRichText();
    ForceLabelUpdate();
}

void TMP_InputField::SetRichText(bool richText) {
    richText_ = richText;
    ApplyRichText();
}

void TMP_InputField::ApplyRichText() {
    if (TMP_Text* label = textComponent_.get())
        label->SetRichText(richText_);
}

void TMP_InputField::ShowText(const std::string& text) {
    if (TMP_Text* label = textComponent_.get())
        label->SetText(text);
}

Graphic* TMP_InputField::textGraphic() const {
    return textComponent_.get();
}

const TMP_TextInfo* TMP_InputField::textLayout() const {
    // Laying out on demand is the text's own cache of what it shows, not a change to the field.
    TMP_Text* label = textComponent_.get();
    return label != nullptr ? &label->textInfo() : nullptr;
}

}  // namespace engine
