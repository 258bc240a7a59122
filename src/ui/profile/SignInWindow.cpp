/*
 * Asks for two credentials and signs in through the web backend. Enabling the window opens it
 * unless the stored profile already holds a session token. The sign-in button starts a request
 * that runs across frames. Success closes the window, which brings the home window back, and then
 * tells the owner through onSignedIn. Any other status leaves the window open and fades in the
 * error group with a message.
 */
#include "src/ui/profile/SignInWindow.h"

#include <exception>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/ui/menus/MenuSupport.h"
#include "src/ui/profile/SignInErrorReply.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {
namespace {

std::string SignInFieldText(const engine::Ref<engine::TMP_InputField>& field) {
    // An unassigned field reads as empty text, so the request still goes out and the server's
    // reply decides.
    return field != nullptr ? field->text() : std::string();
}

// The message of a refusal, or none when the reply is not a refusal with a message.
std::optional<std::string> SignInRefusalMessage(std::string_view reply) {
    // ParseJson may throw on a reply that is not the expected JSON. Such a reply ends as no
    // message, just like a missing or empty one, so the caller has a single case to handle.
    try {
        std::optional<std::string> message = ParseJson<SignInErrorReply>(reply).message;
        if (message && !message->empty())
            return message;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

SignInWindow::SignInWindow() : linkAddress(kDefaultLinkAddress) {}

void SignInWindow::Reflect(engine::TypeBuilder<SignInWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("firstField", &SignInWindow::firstField)
        .Field("secondField", &SignInWindow::secondField)
        .Field("errorGroup", &SignInWindow::errorGroup)
        .Field("errorLabel", &SignInWindow::errorLabel)
        .Field("signInButton", &SignInWindow::signInButton)
        .Field("linkButton", &SignInWindow::linkButton)
        .Field("linkAddress", &SignInWindow::linkAddress)
        .Method("OpenLink", &SignInWindow::OpenLink);
}
ENGINE_REFLECTION(SignInWindow);

void SignInWindow::OnEnable() {
    UiWindow::OnEnable();
    // The handlers share this reference and test it before each call, because a click could arrive
    // when the window no longer exists.
    const engine::Ref<SignInWindow> self(this);
    listeners_.AddClick(signInButton, {*this, [self] {
                                           if (self != nullptr)
                                               self->SignIn().Forget();
                                       }});
    listeners_.AddClick(linkButton, {*this, [self] {
                                         if (self != nullptr)
                                             self->OpenLink();
                                     }});
    // A missing token and an empty one both count as not signed in, as does having no profile at
    // all.
    const std::optional<ProfileRecord> profile = SaveStore::GetProfile();
    if (profile && !profile->sessionToken.value_or("").empty())
        return;
    Open();
}

void SignInWindow::OnDisable() {
    // Without this, each further enable would add a second set of handlers and one click would
    // start several sign-ins.
    listeners_.RemoveAll();
    UiWindow::OnDisable();
}

void SignInWindow::Open() {
    UiWindow::Open();
    // Open closes the home window and Close opens it again, so the two are not shown together.
    engine::Ref<WindowManager> windows = WindowManager::Instance();
    if (windows != nullptr && windows->GetWindow(WindowNames::kHome) != nullptr)
        windows->Close(WindowNames::kHome);
}

void SignInWindow::Close() {
    UiWindow::Close();
    MenuSupport::OpenHome(*this);
}

engine::Task<void> SignInWindow::SignIn() {
    // Taken before the await, since the window may be destroyed while the request is under way.
    // Both fields are read before the wait, so later typing does not change what was sent.
    const engine::Ref<SignInWindow> self(this);
    const auto [status, reply] =
        co_await WebBackend::SignIn(SignInFieldText(firstField), SignInFieldText(secondField));
    if (self == nullptr)
        co_return;
    if (status != BackendProtocol::kSuccessStatus) {
        ShowError(reply);
        co_return;
    }
    // The window closes before the callback runs, so the owner's handler finds the home window
    // already requested. The callback is optional, and calling an empty std::function would throw.
    Close();
    FadeErrorGroup(0.0f);
    if (onSignedIn)
        onSignedIn();
}

void SignInWindow::ShowError(std::string_view reply) {
    const std::optional<std::string> message = SignInRefusalMessage(reply);
    if (!message)
        engine::Debug::LogWarning("Sign-in refused without a message to show.", this);
    FadeErrorGroup(1.0f);
    if (errorLabel != nullptr)
        errorLabel->SetText(message.value_or(std::string(kFallbackMessage)));
    // Started after the text is set, so that the layout pass works with the new message's size.
    if (errorGroup != nullptr)
        StartCoroutine(ReenableErrorLayout());
}

void SignInWindow::FadeErrorGroup(float alpha) {
    if (errorGroup == nullptr)
        return;
    // A fade still running would go on changing the same alpha, for example a fade-out against a
    // new fade-in, so it is stopped first. The link ties the new tween to the group's object, so
    // it does not outlive it.
    errorFade_.Kill();
    errorFade_ = engine::UiTweens::Fade(*errorGroup, alpha, kErrorFadeSeconds);
    errorFade_.SetLink(errorGroup->gameObject());
}

engine::Coroutine SignInWindow::ReenableErrorLayout() {
    // Switching the layout off for one frame and on again makes it recompute. The reference is
    // tested again after the wait because the group may have been destroyed in that frame.
    const engine::Ref<engine::VerticalLayoutGroup> layout =
        errorGroup != nullptr ? errorGroup->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (layout == nullptr)
        co_return;
    layout->SetEnabled(false);
    co_await engine::NextFrame{};
    if (layout != nullptr)
        layout->SetEnabled(true);
}

void SignInWindow::OpenLink() {
    engine::Application::OpenURL(linkAddress);
}

}  // namespace brenloch
