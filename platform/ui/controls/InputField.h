#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/InputFieldBase.h"

namespace engine {

class Text;

// The canvas UI's older text input field, on the same editing core; its textComponent is a Text.
class InputField : public InputFieldBase {
public:
    ENGINE_REFLECTED(InputField);

    const Ref<Text>& textComponent() const { return textComponent_; }
    void SetTextComponent(Ref<Text> component);

protected:
    void ShowText(const std::string& text) override;
    Graphic* textGraphic() const override;
    const TMP_TextInfo* textLayout() const override;

private:
    Ref<Text> textComponent_;
};

}  // namespace engine
