/*
 * Puts the dropdown's text into TMP_Text labels: one held as the caption, and one looked up inside
 * each list item when it is filled.
 */
#include "platform/ui/controls/TMP_Dropdown.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"

namespace engine {

void TMP_Dropdown::Reflect(TypeBuilder<TMP_Dropdown>& type) {
    type.Inherits<DropdownBase>().Property("captionText", &TMP_Dropdown::captionText,
                                           &TMP_Dropdown::SetCaptionText);
}
ENGINE_REFLECTION(TMP_Dropdown);

void TMP_Dropdown::SetCaptionText(Ref<TMP_Text> text) {
    captionText_ = std::move(text);
    // Without this, a newly assigned label would keep its old text until the next refresh.
    RefreshShownValue();
}

void TMP_Dropdown::ShowCaptionText(const std::string& text) {
    if (captionText_ != nullptr)
        captionText_->SetText(text);
}

void TMP_Dropdown::ShowItemText(GameObject& item, const std::string& text) {
    if (const Ref<TMP_Text> label = item.GetComponentInChildren<TMP_Text>(true))
        label->SetText(text);
}

}  // namespace engine
