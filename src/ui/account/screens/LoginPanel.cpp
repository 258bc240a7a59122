/*
 * Turns the login form into events for submitting, switching to code sign-in and going back. Once
 * the panel is hidden, it empties the message and password and hides the hint, so the next showing
 * starts without them.
 */
#include "src/ui/account/screens/LoginPanel.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/ui/account/screens/FieldText.h"

namespace brenloch {

void LoginPanel::Reflect(engine::TypeBuilder<LoginPanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("userNameInput", &LoginPanel::userNameInput)
        .Field("passwordInput", &LoginPanel::passwordInput)
        .Field("submitButton", &LoginPanel::submitButton)
        .Field("codeSignInButton", &LoginPanel::codeSignInButton)
        .Field("backButton", &LoginPanel::backButton)
        .Field("hintObject", &LoginPanel::hintObject)
        .Method("Submit", &LoginPanel::Submit);
}
ENGINE_REFLECTION(LoginPanel);

void LoginPanel::Awake() {
    MessagePanel::Awake();
    // Set in code, so the input is masked whatever content type the field was set up with.
    if (passwordInput != nullptr)
        passwordInput->SetContentType(engine::InputFieldContentType::Password);
    CallOnClick(submitButton, {*this, [this] { Submit(); }});
    CallOnClick(codeSignInButton, {*this, [this] { CodeSignInChosen.Invoke(); }});
    CallOnClick(backButton, {*this, [this] { Back.Invoke(); }});
}

// Only the user name is trimmed. Spaces can be a real part of a password, so it is passed on
// exactly as typed.
void LoginPanel::Submit() {
    Submitted.Invoke(FieldText::Trimmed(userNameInput), FieldText::Raw(passwordInput));
}

// Leaves the user name in place. The password is emptied without notifying, so the field's change
// listeners do not take this for typing.
void LoginPanel::Clear() {
    ClearMessage();
    if (passwordInput != nullptr)
        passwordInput->SetTextWithoutNotify({});
    SetHintVisible(false);
}

void LoginPanel::SetHintVisible(bool visible) {
    if (hintObject != nullptr)
        hintObject->SetActive(visible);
}

// Replaces the MessagePanel hook without calling it, which works because Clear empties the message
// itself.
void LoginPanel::OnAfterHidden() {
    Clear();
}

}  // namespace brenloch
