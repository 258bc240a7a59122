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

}  // namespace engine
