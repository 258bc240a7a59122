/*
 * Shows the user's two names and raises Continue on the button. Once the panel is hidden, Clear
 * resets the fields, so one user's names do not wait there for the next.
 */
#include "src/ui/account/screens/WelcomePanel.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void WelcomePanel::Reflect(engine::TypeBuilder<WelcomePanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("firstNameField", &WelcomePanel::firstNameField)
        .Field("secondNameField", &WelcomePanel::secondNameField)
        .Field("continueButton", &WelcomePanel::continueButton);
}
ENGINE_REFLECTION(WelcomePanel);

void WelcomePanel::Awake() {
    MessagePanel::Awake();
    CallOnClick(continueButton, {*this, [this] { Continue.Invoke(); }});
}

void WelcomePanel::ShowUser(const LoginUser& user) {
    if (firstNameField != nullptr)
        firstNameField->SetText(user.firstName);
    if (secondNameField != nullptr)
        secondNameField->SetText(user.lastName);
}

void WelcomePanel::Clear() {
    // Going through ShowUser leaves one place that knows the fields: a name field added there is
    // reset here too.
    ShowUser(LoginUser{});
}

void WelcomePanel::OnAfterHidden() {
    MessagePanel::OnAfterHidden();
    Clear();
}

}  // namespace brenloch
