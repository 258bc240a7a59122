/*
 * Keeps the backend's options as a list of ids that runs parallel to the selector's tabs, and
 * turns the filled form into a RegisterRequest. SetOptions has to run before a submit can succeed,
 * since it fills the ids. Submit then looks up the id by the selected tab's index and raises
 * Submitted.
 */
#include "src/ui/account/screens/RegistrationPanel.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/ui/account/screens/FieldText.h"

namespace brenloch {

void RegistrationPanel::Reflect(engine::TypeBuilder<RegistrationPanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("firstInput", &RegistrationPanel::firstInput)
        .Field("secondInput", &RegistrationPanel::secondInput)
        .Field("optionSelector", &RegistrationPanel::optionSelector)
        .Field("thirdInput", &RegistrationPanel::thirdInput)
        .Field("fourthInput", &RegistrationPanel::fourthInput)
        .Field("numberInput", &RegistrationPanel::numberInput)
        .Field("submitButton", &RegistrationPanel::submitButton)
        .Field("modeObject", &RegistrationPanel::modeObject)
        .Method("Submit", &RegistrationPanel::Submit);
}
ENGINE_REFLECTION(RegistrationPanel);

void RegistrationPanel::Awake() {
    MessagePanel::Awake();
    CallOnClick(submitButton, {*this, [this] { Submit(); }});
}

void RegistrationPanel::SetOptions(const std::vector<OptionItem>& list, bool modeFlag) {
    // Replaces the earlier ids and keeps the order of the list, because Submit maps tab i to
    // options_[i].
    options_.clear();
    for (const OptionItem& item : list)
        options_.push_back(item.id);
    // This also selects the first tab again, or none for an empty list, so a choice made among
    // earlier options is not kept.
    if (optionSelector != nullptr)
        optionSelector->SetVisibleCount(static_cast<int>(list.size()));
    if (modeObject != nullptr)
        modeObject->SetActive(modeFlag);
}

void RegistrationPanel::Submit() {
    // Without a selector the index is -1, which the range check refuses. With three options, 0 to
    // 2 pass, while -1 and 3 return before the event.
    const int selected = optionSelector != nullptr ? optionSelector->selectedIndex() : -1;
    if (options_.empty() || selected < 0 || selected >= static_cast<int>(options_.size()))
        return;
    RegisterRequest request;
    request.firstText = FieldText::Trimmed(firstInput);
    request.secondText = FieldText::Trimmed(secondInput);
    request.option = options_[static_cast<std::size_t>(selected)];
    request.thirdText = FieldText::Trimmed(thirdInput);
    request.fourthText = FieldText::Trimmed(fourthInput);
    request.number = FieldText::Number(numberInput);
    Submitted.Invoke(request);
}

}  // namespace brenloch
