/*
 * Supplies the text side of the shared dropdown: the base decides what to show, and the overrides
 * here write it to Text components.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"

namespace engine {

void Dropdown::Reflect(TypeBuilder<Dropdown>& type) {
    type.Inherits<DropdownBase>().Property("captionText", &Dropdown::captionText, &Dropdown::SetCaptionText);
}
ENGINE_REFLECTION(Dropdown);

void Dropdown::SetCaptionText(Ref<Text> text) {
    captionText_ = std::move(text);
    // A newly assigned caption shows the chosen option at once.
    RefreshShownValue();
}

void Dropdown::ShowCaptionText(const std::string& text) {
    if (captionText_ != nullptr)
        captionText_->SetText(text);
}

void Dropdown::ShowItemText(GameObject& item, const std::string& text) {
    // Passing true includes inactive children in the search.
    if (const Ref<Text> label = item.GetComponentInChildren<Text>(true))
        label->SetText(text);
}

}  // namespace engine
