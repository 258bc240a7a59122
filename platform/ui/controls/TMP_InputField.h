#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/InputFieldBase.h"

namespace engine {

class TMP_Text;

// The text input field of the text engine. Its textComponent shows the field's text: it is written when
// the text changes (before onValueChanged) and on ForceLabelUpdate, and left alone otherwise, so others
// may show something else there meanwhile. The field's rich-text setting (on unless turned off) is given
// to the text component when either is set; the component then shows markup as markup.
class TMP_InputField : public InputFieldBase {
public:
    ENGINE_REFLECTED(TMP_InputField);

    const Ref<TMP_Text>& textComponent() const { return textComponent_; }
    void SetTextComponent(Ref<TMP_Text> component);
    bool richText() const { return richText_; }
    void SetRichText(bool richText);

protected:
    void ShowText(const std::string& text) override;
    Graphic* textGraphic() const override;
    const TMP_TextInfo* textLayout() const override;

private:
    void ApplyRichText();

    Ref<TMP_Text> textComponent_;
    bool richText_ = true;
};

}  // namespace engine
