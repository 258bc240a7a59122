/*
 * Turns the result of a version check into a go or stop answer for the start, and drives the
 * update dialog. Awake builds the checker and ties the dialog's answer to the store handler, so it
 * has to run before CheckAsync. A record from the checker means a newer version, and its mandatory
 * flag decides between stopping and waiting for the dialog to close.
 */
#include "src/foundation/version/VersionCheck.h"

#include <utility>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/TaskCompletionSource.h"
#include "platform/core/object/NullReferenceError.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/version/ServerVersionSource.h"

namespace brenloch {

void VersionCheck::Reflect(engine::TypeBuilder<VersionCheck>& type) {
    type.Field("dialog", &VersionCheck::dialog).Field("settings", &VersionCheck::settings);
}
ENGINE_REFLECTION(VersionCheck);

void VersionCheck::Awake() {
    checker = std::make_shared<VersionChecker>(std::make_shared<ServerVersionSource>(),
                                               engine::Application::version());
    answerHandler = settings.CreateAnswerHandler();
    if (dialog == nullptr) {
        engine::Debug::LogError("VersionCheck has no dialog to show an update with", this);
        return;
    }
    // The lambda holds its own share of the handler, so replacing answerHandler later does not
    // change what the dialog calls.
    answerHandle_ = dialog->Answered().Add(*this, [handler = answerHandler] { handler->OnAnswer(); });
}

void VersionCheck::OnDestroy() {
    if (dialog != nullptr)
        dialog->Answered().Remove(answerHandle_);
}

engine::Task<bool> VersionCheck::CheckAsync() {
    // Asked before its own Awake ran (a component woken earlier in the same scene load).
    if (checker == nullptr)
        throw engine::NullReferenceError("VersionCheck was asked to check before it woke");
    const std::optional<VersionRecord> record = co_await checker->CheckAsync();
    // No record also covers a failed fetch and a version that cannot be compared, so neither
    // blocks the start.
    if (!record)
        co_return true;
    updateRequired_.Invoke();
    if (record->mandatory) {
        dialog->Show(*record);
        co_return false;
    }
    co_return co_await ShowAndWaitForClose(*record);
}

engine::Task<bool> VersionCheck::ShowAndWaitForClose(VersionRecord record) {
    engine::TaskCompletionSource<bool> closed;
    // The id is known only once Add returns, but the lambda is built before that, so both reach it
    // through a shared pointer.
    auto handle = std::make_shared<engine::MulticastEvent<>::HandlerId>();
    *handle = dialog->onClosed.Add(*this, [closed, handle, window = dialog]() mutable {
        if (window != nullptr)
            window->onClosed.Remove(*handle);
        closed.TrySetResult(true);
    });
    // Shown only after the close handler is in place, so no close can be missed.
    dialog->Show(record);
    co_return co_await closed.task();
}

}  // namespace brenloch
