/*
 * Keeps the options and the chosen index, and runs the pop-up list. Changes to the options, the
 * caption image or the value pass through RefreshShownValue, which updates the caption. Show
 * copies the template and has AddItem make one toggle per option; a toggle turned on calls
 * SetValue, then Hide. The list is built from the options as they are when it opens, so later
 * changes to them do not reach an open list.
 */
#include "platform/ui/controls/DropdownBase.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/PointerEventData.h"

namespace engine {

void DropdownOptionData::Reflect(TypeBuilder<DropdownOptionData>& type) {
    type.Field("text", &DropdownOptionData::text).Field("image", &DropdownOptionData::image);
}
ENGINE_REFLECTION(DropdownOptionData);

void DropdownBase::Reflect(TypeBuilder<DropdownBase>& type) {
    // Loading the value tells no listener.
    type.Inherits<Selectable>()
        .Property("captionImage", &DropdownBase::captionImage, &DropdownBase::SetCaptionImage)
        .Property("template", &DropdownBase::templateTransform, &DropdownBase::SetTemplate)
        .Property("options", &DropdownBase::options, &DropdownBase::SetOptions)
        .Property("value", &DropdownBase::value, &DropdownBase::SetValueWithoutNotify)
        .Field("onValueChanged", &DropdownBase::onValueChanged_);
}
ENGINE_REFLECTION(DropdownBase);

void DropdownBase::SetOptions(std::vector<DropdownOptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void DropdownBase::ClearOptions() {
    options_.clear();
    RefreshShownValue();
}

void DropdownBase::AddOptions(const std::vector<DropdownOptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void DropdownBase::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options_.push_back({text, nullptr});
    RefreshShownValue();
}

void DropdownBase::SetCaptionImage(Ref<Image> image) {
    captionImage_ = std::move(image);
    RefreshShownValue();
}

void DropdownBase::RefreshShownValue() {
    // Editing the options leaves value_ alone, so it may lie past the end; the caption and image
    // are then emptied.
    const bool chosen = value_ >= 0 && value_ < static_cast<int>(options_.size());
    const DropdownOptionData* option = chosen ? &options_[static_cast<std::size_t>(value_)] : nullptr;
    ShowCaptionText(option != nullptr ? option->text : std::string());
    if (captionImage_ != nullptr)
        captionImage_->SetSprite(option != nullptr ? option->image : nullptr);
}

void DropdownBase::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    Show();
}

void DropdownBase::Show() {
    if (list_ != nullptr || template_ == nullptr)
        return;
    list_ = Object::Instantiate(template_->gameObject(), &transform());
    list_->SetName("Dropdown List");
    const Ref<Toggle> itemTemplate = list_->GetComponentInChildren<Toggle>(true);
    // The copy is removed and list_ reset, so that a later Show can try again with another
    // template.
    if (itemTemplate == nullptr) {
        Debug::LogError("The dropdown's template has no toggle to make its items from.", this);
        Object::DestroyImmediate(list_);
        list_ = nullptr;
        return;
    }
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        AddItem(*itemTemplate, i);
    // Switched off only after the items are copied from it, so that it does not appear among them.
    // The list itself is activated last, once complete.
    itemTemplate->gameObject().SetActive(false);
    list_->SetActive(true);
}

void DropdownBase::Hide() {
    if (list_ != nullptr)
        Object::Destroy(list_);
    // Cleared at once, so Show can open a new list straight away.
    list_ = nullptr;
}

void DropdownBase::AddItem(const Toggle& itemTemplate, int index) {
    const std::string& text = options_[static_cast<std::size_t>(index)].text;
    Ref<GameObject> item = Object::Instantiate(itemTemplate.gameObject(), itemTemplate.transform().parent());
    item->SetName("Item " + std::to_string(index) + ": " + text);
    // Activated explicitly, since the copied toggle may be inactive in the template.
    item->SetActive(true);
    ShowItemText(*item, text);
    const Ref<Toggle> toggle = item->GetComponent<Toggle>();
    // Set silently and before the listener is added, so that marking the chosen item does not
    // count as a choice and close the list.
    toggle->SetIsOnWithoutNotify(index == value_);
    toggle->onValueChanged().AddListener(*this, [this, index](bool on) {
        // An item turning off neither chooses its option nor closes the list.
        if (!on)
            return;
        SetValue(index);
        Hide();
    });
}

void DropdownBase::Set(int value, bool notify) {
    // With 3 options, 7 becomes 2 and -1 becomes 0. Without options everything becomes 0, so
    // options have to be in place before a value is set.
    const int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    // Choosing the current value again raises no event.
    if (clamped == value_)
        return;
    value_ = clamped;
    RefreshShownValue();
    // Raised last, so listeners already find the new value and caption in place.
    if (notify)
        onValueChanged_.Invoke(value_);
}

}  // namespace engine
