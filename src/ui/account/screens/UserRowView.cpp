/*
 * Shows one user in a row and hands that user to a callback when the row's button is clicked. Bind
 * can run again on the same row: it rewrites the texts and swaps the listener.
 */
#include "src/ui/account/screens/UserRowView.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/Utf8.h"
#include "src/ui/account/verification/DigitText.h"

namespace brenloch {

void UserRowView::Reflect(engine::TypeBuilder<UserRowView>& type) {
    type.Field("selectButton", &UserRowView::selectButton)
        .Field("nameText", &UserRowView::nameText)
        .Field("initialText", &UserRowView::initialText)
        .Field("secondLineText", &UserRowView::secondLineText);
}
ENGINE_REFLECTION(UserRowView);

void UserRowView::Bind(const UserRecord& user, std::function<void(const UserRecord&)> onChosen) {
    // Trimming removes the separator left over when one name is empty: "Ana" and "" give "Ana",
    // not "Ana ".
    const std::string name = DigitText::Trim(user.firstName + std::string(kNameSeparator) + user.lastName);
    if (nameText != nullptr)
        nameText->SetText(name);
    if (initialText != nullptr) {
        // Decoded first so that the initial is a whole code point; the first byte of "Élodie"
        // alone would be broken UTF-8.
        const std::u32string characters = engine::Utf8::Decode(name);
        initialText->SetText(characters.empty() ? std::string()
                                                : engine::Utf8::Encode(characters.substr(0, 1)));
    }
    if (secondLineText != nullptr)
        secondLineText->SetText(user.extra.empty() ? user.userId
                                                   : user.userId + std::string(kExtraSeparator) + user.extra);
    // A row bound again reports only its new user.
    click_.RemoveAll();
    if (selectButton != nullptr) {
        selectButton->SetInteractable(user.selectable);
        // The lambda holds its own copy of the user, so the click still works after the record
        // passed to Bind is gone.
        click_.AddClick(selectButton, {*this, [user, onChosen = std::move(onChosen)] { onChosen(user); }});
    }
}

void UserRowView::OnDestroy() {
    click_.RemoveAll();
}

}  // namespace brenloch
