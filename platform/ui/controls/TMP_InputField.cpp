#include "platform/ui/controls/TMP_InputField.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"

namespace engine {

void TMP_InputField::Reflect(TypeBuilder<TMP_InputField>& type) {
    type.Inherits<InputFieldBase>().Property("textComponent", &TMP_InputField::textComponent,
                                             &TMP_InputField::SetTextComponent);
}
ENGINE_REFLECTION(TMP_InputField);

void TMP_InputField::SetTextComponent(Ref<TMP_Text> component) {
    textComponent_ = std::move(component);
    ForceLabelUpdate();
}

void TMP_InputField::ShowText(const std::string& text) {
    if (TMP_Text* label = textComponent_.get()) {
        label->SetRichText(false);
        label->SetText(text);
    }
}

}  // namespace engine
