/*
 * Shows one message in a window and schedules its close; a further Show replaces the text and
 * starts the five-second wait again.
 */
#include "src/ui/account/start/ToastPopup.h"

#include "platform/core/async/NextFrame.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void ToastPopup::Reflect(engine::TypeBuilder<ToastPopup>& type) {
    type.Inherits<UiWindow>()
        .Field("messageText", &ToastPopup::messageText)
        .Field("refreshBehaviour", &ToastPopup::refreshBehaviour)
        .Method("Show", &ToastPopup::Show);
}
ENGINE_REFLECTION(ToastPopup);

ToastPopup::ToastPopup() {
    openDuration = 0.3f;
    closeDuration = 0.3f;
}

void ToastPopup::Show(std::string message) {
    UiWindow::Open();
    if (messageText != nullptr)
        messageText->SetText(std::move(message));
    StartCoroutine(Refresh());
    // Without this, a second message shown 4 s after the first would be closed 1 s later by the
    // first one's call.
    CancelInvoke("Close");
    Invoke("Close", kCloseDelaySeconds);
}

engine::Coroutine ToastPopup::Refresh() {
    if (refreshBehaviour == nullptr)
        co_return;
    refreshBehaviour->SetEnabled(false);
    co_await engine::NextFrame{};
    // Tested again because the reference may have been cleared during the wait.
    if (refreshBehaviour != nullptr)
        refreshBehaviour->SetEnabled(true);
}

}  // namespace brenloch
