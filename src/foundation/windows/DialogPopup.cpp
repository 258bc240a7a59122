/*
 * Shows a version record as a dialog and controls when it may close. Awake wires the buttons, Show
 * stores whether the request is mandatory, and Close reads that flag to refuse.
 */
#include "src/foundation/windows/DialogPopup.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/version/VersionRecord.h"

namespace brenloch {

void DialogPopup::Awake() {
    UiWindow::Awake();
    CallOnClick<DialogPopup>(confirmButton, *this, &DialogPopup::RaiseAnswered);
    CallOnClick<DialogPopup>(dismissButton, *this, &DialogPopup::Close);
}

void DialogPopup::RaiseAnswered() {
    answered_.Invoke();
}

void DialogPopup::Show(const VersionRecord& request) {
    // Set on each Show, so a dialog reused for an optional request can be closed again.
    oneButton = request.mandatory;
    if (messageText != nullptr)
        messageText->SetText(request.version.value_or(""));
    if (dismissButton != nullptr)
        dismissButton->gameObject().SetActive(!oneButton);
    // Close leaves the object inactive, so it is activated again before the window opens.
    gameObject().SetActive(true);
    UiWindow::Open();
}

void DialogPopup::Close() {
    // Closing a dialog that is not open stops here and does not reach UiWindow::Close.
    if (oneButton || !isOpen)
        return;
    UiWindow::Close();
    // The dialog goes at once; its fade-out is not waited for.
    gameObject().SetActive(false);
}

void DialogPopup::Reflect(engine::TypeBuilder<DialogPopup>& type) {
    type.Inherits<UiWindow>()
        .Field("messageText", &DialogPopup::messageText)
        .Field("confirmButton", &DialogPopup::confirmButton)
        .Field("dismissButton", &DialogPopup::dismissButton)
        .Field("oneButton", &DialogPopup::oneButton);
}
ENGINE_REFLECTION(DialogPopup);

}  // namespace brenloch
