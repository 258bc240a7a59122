/*
 * Fills and drives a dropdown from parallel lists set on the component, doing nothing while no
 * dropdown is assigned. Populate has to run again after texts or images change, since the options
 * are built only there.
 */
#include "src/coding/actions/dropdowns/DropdownOptions.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Dropdown.h"

namespace brenloch {

void DropdownOptions::Reflect(engine::TypeBuilder<DropdownOptions>& type) {
    type.Field("dropdown", &DropdownOptions::dropdown)
        .Field("images", &DropdownOptions::images)
        .Field("texts", &DropdownOptions::texts)
        .Method("Populate", &DropdownOptions::Populate)
        .Method("SetValue", &DropdownOptions::SetValue);
}
ENGINE_REFLECTION(DropdownOptions);

void DropdownOptions::Populate() {
    if (dropdown == nullptr)
        return;
    dropdown->ClearOptions();
    std::vector<engine::DropdownOptionData> options;
    // The texts set the count: three texts and one image give three options, the last two without
    // an image.
    for (std::size_t i = 0; i < texts.size(); ++i)
        options.push_back({texts[i], i < images.size() ? images[i] : nullptr});
    dropdown->AddOptions(options);
    dropdown->RefreshShownValue();
}

void DropdownOptions::SetValue(int index) {
    if (dropdown == nullptr)
        return;
    dropdown->SetValue(index);
    dropdown->RefreshShownValue();
}

// Without a dropdown the result is 0, the same as for a chosen first option.
int DropdownOptions::GetValue() const {
    return dropdown != nullptr ? dropdown->value() : 0;
}

}  // namespace brenloch
