#include "platform/ui/controls/InputField.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"

namespace engine {

void InputField::Reflect(TypeBuilder<InputField>& type) {
    type.Inherits<InputFieldBase>().Property("textComponent", &InputField::textComponent,
                                             &InputField::SetTextComponent);
}
ENGINE_REFLECTION(InputField);

void InputField::SetTextComponent(Ref<Text> component) {
    textComponent_ = std::move(component);
    ForceLabelUpdate();
}

void InputField::ShowText(const std::string& text) {
    if (Text* label = textComponent_.get())
        label->SetText(text);
}

Graphic* InputField::textGraphic() const {
    return textComponent_.get();
}

const TMP_TextInfo* InputField::textLayout() const {
    // Laying out on demand is the text's own cache of what it shows, not a change to the field.
    Text* label = textComponent_.get();
    return label != nullptr ? &label->textInfo() : nullptr;
}

}  // namespace engine
