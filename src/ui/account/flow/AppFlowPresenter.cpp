/*
 * Moves the player through the account screens: panel events start backend requests, and each
 * result decides which panel comes next. RunGuarded lets one operation run at a time. Between
 * steps state_ carries first the verification id and then the flow token, while currentPanel_ is
 * the panel that receives error messages. Registering, choosing a user, adding a user and logging
 * in share HandleLoginResult, which imports the save before the welcome panel or the start screen
 * appears.
 */
#include "src/ui/account/flow/AppFlowPresenter.h"

#include <fmt/format.h>

#include "platform/core/app/Debug.h"
#include "platform/core/app/LogExcerpt.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/loading/startup/LaunchState.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/account/api/AccountApi.h"
#include "src/ui/account/flow/ExceptionTypeName.h"
#include "src/ui/account/panels/PanelManager.h"

namespace brenloch {
namespace {

using P = AccountProtocol;

// False when there is no error, so the result of a successful request can be passed unchecked.
bool HasCode(const std::optional<ApiError>& error, std::string_view code) {
    return error && error->code == code;
}

}  // namespace

// Exposes the references and the start screen name to engine reflection under text names, which do
// not follow when a member is renamed.
void AppFlowPresenter::Reflect(engine::TypeBuilder<AppFlowPresenter>& type) {
    type.Field("accountMenu", &AppFlowPresenter::accountMenu)
        .Field("identifierPanel", &AppFlowPresenter::identifierPanel)
        .Field("verificationPanel", &AppFlowPresenter::verificationPanel)
        .Field("registrationPanel", &AppFlowPresenter::registrationPanel)
        .Field("userListPanel", &AppFlowPresenter::userListPanel)
        .Field("newUserPanel", &AppFlowPresenter::newUserPanel)
        .Field("loginPanel", &AppFlowPresenter::loginPanel)
        .Field("welcomePanel", &AppFlowPresenter::welcomePanel)
        .Field("confirmPanel", &AppFlowPresenter::confirmPanel)
        .Field("busyIndicator", &AppFlowPresenter::busyIndicator)
        .Field("startScreenName", &AppFlowPresenter::startScreenName);
}
ENGINE_REFLECTION(AppFlowPresenter);

void AppFlowPresenter::Awake() {
    // The panels of which one is shown at a time. A new panel must be added here, or HideAllExcept
    // leaves it on screen. The menu and confirmPanel are not in the list, so they are opened and
    // closed separately.
    panels_ = {identifierPanel.get(), verificationPanel.get(), registrationPanel.get(), userListPanel.get(),
               newUserPanel.get(),    loginPanel.get(),        welcomePanel.get()};
    SubscribeToMenu();
    SubscribeToPanels();
}

void AppFlowPresenter::SubscribeToMenu() {
    Subscribe(accountMenu, &AccountMenu::MenuShown, [this] { OnMenuShown(); });
    Subscribe(accountMenu, &AccountMenu::GuestChosen, [this] { OnGuestChosen(); });
    Subscribe(accountMenu, &AccountMenu::SignInChosen, [this] { OnSignInChosen(); });
}

void AppFlowPresenter::SubscribeToPanels() {
    Subscribe(identifierPanel, &IdentifierPanel::Submitted,
              [this](const std::string& text) { OnIdentifierSubmitted(text); });
    Subscribe(identifierPanel, &IdentifierPanel::Back, [this] { OnBackToMenu(); });
    Subscribe(verificationPanel, &VerificationPanel::CodeSubmitted,
              [this](const std::string& code) { OnCodeSubmitted(code); });
    Subscribe(verificationPanel, &VerificationPanel::ResendRequested, [this] { OnResendRequested(); });
    Subscribe(verificationPanel, &VerificationPanel::Back, [this] { OnBackToIdentifier(); });
    Subscribe(registrationPanel, &RegistrationPanel::Submitted,
              [this](const RegisterRequest& request) { OnRegistrationSubmitted(request); });
    Subscribe(userListPanel, &UserListPanel::UserChosen, [this](const std::string& id) { OnUserChosen(id); });
    Subscribe(userListPanel, &UserListPanel::PageRequested, [this](int page) { OnPageRequested(page); });
    Subscribe(userListPanel, &UserListPanel::AddRequested, [this] { OnAddUserRequested(); });
    Subscribe(newUserPanel, &NewUserPanel::Submitted,
              [this](const CreateUserRequest& request) { OnNewUserSubmitted(request); });
    Subscribe(newUserPanel, &NewUserPanel::Back, [this] { OnBackToUserList(); });
    Subscribe(
        loginPanel, &LoginPanel::Submitted,
        [this](const std::string& name, const std::string& password) { OnLoginSubmitted(name, password); });
    Subscribe(loginPanel, &LoginPanel::CodeSignInChosen, [this] { OnCodeSignInChosen(); });
    Subscribe(loginPanel, &LoginPanel::Back, [this] { OnBackToMenu(); });
    Subscribe(welcomePanel, &WelcomePanel::Continue, [this] { FinishToStartScreen(); });
}

void AppFlowPresenter::Start() {
    // In this case the flow opens directly on the identifier panel; otherwise nothing is shown
    // from here.
    if (LaunchState::StartedAsGuest)
        ShowIdentifierPanel(0);
}

void AppFlowPresenter::OnDestroy() {
    // The handlers capture this, so they must be detached before the presenter is gone.
    for (const auto& unsubscribe : unsubscribers_)
        unsubscribe();
    unsubscribers_.clear();
}

// Passing null hides every panel in the list. Panels already hidden get no second Hide call.
void AppFlowPresenter::HideAllExcept(MessagePanel* panel) {
    for (const engine::Ref<MessagePanel>& candidate : panels_) {
        if (candidate != nullptr && candidate.get() != panel && candidate->visible())
            candidate->Hide();
    }
}

void AppFlowPresenter::ShowPanel(MessagePanel* panel) {
    if (accountMenu != nullptr && accountMenu->isOpen)
        accountMenu->Close();
    HideAllExcept(panel);
    if (panel != nullptr)
        panel->Show();
    // Later errors are written to this panel, so it must match what is on screen; null leaves them
    // without a target.
    currentPanel_ = panel;
}

// Does not reset the flow itself; OnMenuShown does that when the menu raises MenuShown.
void AppFlowPresenter::ShowMenu(const std::string& message) {
    HideAllExcept(nullptr);
    accountMenu->Open();
    accountMenu->SetText(message);
}

void AppFlowPresenter::ShowIdentifierPanel(int mode) {
    state_.mode = mode;
    ShowPanel(identifierPanel.get());
}

void AppFlowPresenter::ShowIdentifierWithMessage(const std::string& message) {
    // The backend no longer accepts this flow, so its token is dropped. The mode stays, and a
    // registration after the restart still knows whether the player came from the login panel.
    state_.flowToken.clear();
    ShowPanel(identifierPanel.get());
    identifierPanel->SetMessage(message);
}

// Common end of the flow, for guests as well as signed-in users. signedIn is raised last, so its
// listeners run after the start screen was asked to open, and they must not take it as proof of an
// account.
void AppFlowPresenter::FinishToStartScreen() {
    state_.Reset();
    HideAllExcept(nullptr);
    accountMenu->Close();
    PanelManager::Instance()->Open(startScreenName);
    accountMenu->signedIn.Invoke();
}

void AppFlowPresenter::SetBusyVisible(bool visible) {
    if (busyIndicator != nullptr)
        busyIndicator->SetActive(visible);
}

void AppFlowPresenter::OnMenuShown() {
    // Returning to the menu abandons the flow, so no old verification id or token reaches the next
    // one.
    state_.Reset();
    HideAllExcept(nullptr);
    // With no current panel, an error of an operation still running has no hidden panel to write
    // to.
    currentPanel_ = nullptr;
}

void AppFlowPresenter::OnGuestChosen() {
    // With this flag set, the guest button leads to the identifier panel instead of switching the
    // save store to guest mode.
    if (LaunchState::StartedAsGuest) {
        ShowIdentifierPanel(0);
        return;
    }
    SaveStore::SetGuestMode();
    FinishToStartScreen();
}

void AppFlowPresenter::OnSignInChosen() {
    ShowPanel(loginPanel.get());
}

void AppFlowPresenter::OnCodeSignInChosen() {
    // Mode 1 reaches the registration panel later, as the second argument of SetOptions in
    // VerifyCodeAsync.
    ShowIdentifierPanel(1);
}

void AppFlowPresenter::OnBackToMenu() {
    ShowMenu({});
}

void AppFlowPresenter::OnBackToIdentifier() {
    // Uses ShowPanel rather than ShowIdentifierPanel, so the mode chosen on the way in is kept.
    ShowPanel(identifierPanel.get());
}

void AppFlowPresenter::OnAddUserRequested() {
    ShowPanel(newUserPanel.get());
}

void AppFlowPresenter::OnBackToUserList() {
    ShowPanel(userListPanel.get());
}

void AppFlowPresenter::OnIdentifierSubmitted(const std::string& text) {
    // The text is captured by copy because the request goes on after the event call, and its
    // reference argument, has ended. The handlers below do the same.
    Guarded([this, text] { return RequestCodeAsync(text); });
}

void AppFlowPresenter::OnResendRequested() {
    // The verification id takes the identifier's place in a resend. After a rate-limit refusal it
    // holds the typed identifier, so the same call then works as a first request.
    Guarded([this] { return RequestCodeAsync(state_.verificationId); });
}

void AppFlowPresenter::OnCodeSubmitted(const std::string& code) {
    Guarded([this, code] { return VerifyCodeAsync(code); });
}

void AppFlowPresenter::OnRegistrationSubmitted(const RegisterRequest& request) {
    Guarded([this, request] { return RegisterAsync(request); });
}

void AppFlowPresenter::OnUserChosen(const std::string& userId) {
    Guarded([this, userId] { return SelectUserAsync(userId); });
}

void AppFlowPresenter::OnPageRequested(int page) {
    Guarded([this, page] { return LoadUserPageAsync(page); });
}

void AppFlowPresenter::OnNewUserSubmitted(const CreateUserRequest& request) {
    Guarded([this, request] { return CreateUserAsync(request); });
}

void AppFlowPresenter::OnLoginSubmitted(const std::string& userName, const std::string& password) {
    Guarded([this, userName, password] { return LoginAsync(userName, password); });
}

// Takes the operation by value so that its captures live in the coroutine frame until the awaited
// task ends.
engine::Task<> AppFlowPresenter::RunGuarded(std::function<engine::Task<>()> operation) {
    // A second action during a running one is dropped, not queued, so a double click sends one
    // request.
    if (busy_)
        co_return;
    busy_ = true;
    SetBusyVisible(true);
    try {
        co_await operation();
    } catch (const std::exception& error) {
        // The type tells which kind of fault it was, the message (outside text, so excerpted) where.
        engine::Debug::LogError(
            std::string(kLogPrefix) + ExceptionTypeName(error) + ": " + engine::LogExcerpt::Of(error.what()),
            this);
        // Null while the menu is showing; the fault is then only logged.
        if (currentPanel_ != nullptr)
            currentPanel_->SetMessage(std::string(P::kGenericErrorMessage));
    }
    // Reached after success, after an early co_return in the operation and after a caught
    // exception, so the next action is accepted again.
    busy_ = false;
    SetBusyVisible(false);
}

engine::Task<> AppFlowPresenter::RequestCodeAsync(std::string identifier) {
    const ApiResult<RequestCodeReply> result = co_await AccountApi::RequestCode(identifier);
    if (result.success) {
        // Replaces the id of an earlier request, so the next code is checked against the newest
        // verification.
        state_.verificationId = result.data->verificationId;
        verificationPanel->StartCooldown(result.data->resendDelay);
        ShowPanel(verificationPanel.get());
        co_return;
    }
    if (HasCode(result.error, P::kRateLimitCode)) {
        // A refusal on the identifier panel still opens the code panel, with the typed identifier
        // kept for a resend. On a refused resend the panel is already showing and the stored
        // verification id must survive.
        if (currentPanel_.get() != verificationPanel.get()) {
            state_.verificationId = identifier;
            ShowPanel(verificationPanel.get());
        }
        // A retryAfter of 30 starts a 30-second wait. A bare status 429 also arrives here, because
        // ApiError::Parse supplies the code, but with its default of 0 seconds.
        verificationPanel->StartCooldown(result.error->retryAfter);
    }
    // Comes after the panel change, so the message appears on the code panel rather than the one
    // just hidden.
    ShowError(result.error);
}

engine::Task<> AppFlowPresenter::VerifyCodeAsync(std::string code) {
    const ApiResult<VerifyCodeReply> result = co_await AccountApi::VerifyCode(state_.verificationId, code);
    if (!result.success) {
        HandleVerificationError(result.error);
        co_return;
    }
    const VerifyCodeReply& reply = *result.data;
    // Stored before a panel opens, because whatever the player does there sends this token.
    state_.flowToken = reply.flowToken;
    if (reply.kind == P::kRegistrationKind) {
        registrationPanel->SetOptions(reply.options, state_.mode == 1);
        ShowPanel(registrationPanel.get());
    } else if (reply.kind == P::kUserListKind) {
        // The reply derives from UserPage, so the first page needs no request of its own.
        userListPanel->Populate(reply);
        ShowPanel(userListPanel.get());
    } else {
        // An unknown kind keeps the code panel open with the generic message.
        ShowError(ApiError{std::string(P::kGenericErrorCode), std::string(P::kGenericErrorMessage)});
    }
}

// The list panel is already open, so only its content changes. On failure Populate is not called
// and the error goes to the current panel.
engine::Task<> AppFlowPresenter::LoadUserPageAsync(int page) {
    const ApiResult<UserPage> result = co_await AccountApi::ListUsers(state_.flowToken, page);
    if (result.success)
        userListPanel->Populate(*result.data);
    else
        ShowError(result.error);
}

engine::Task<> AppFlowPresenter::SelectUserAsync(std::string userId) {
    // The first attempt sends confirmed as 0, which lets the backend ask for the player's
    // agreement.
    ApiResult<LoginReply> result = co_await AccountApi::SelectUser(state_.flowToken, userId, 0);
    if (IsConfirmationRequest(result)) {
        // Only the indicator is hidden while the player decides; busy_ stays true, so other panel
        // actions are still dropped.
        SetBusyVisible(false);
        const bool confirmed = co_await confirmPanel->Ask(result.error->message);
        SetBusyVisible(true);
        // Declining is no error: the user list stays as it is, without a message.
        if (!confirmed)
            co_return;
        // Repeated once at most. Another confirmation request would be handled as an ordinary
        // failure below.
        result = co_await AccountApi::SelectUser(state_.flowToken, userId, 1);
    }
    HandleLoginResult(result);
}

engine::Task<> AppFlowPresenter::CreateUserAsync(CreateUserRequest request) {
    // The panel's form does not supply the token; the flow state does, replacing whatever the
    // request held.
    request.flowToken = state_.flowToken;
    HandleLoginResult(co_await AccountApi::CreateUser(std::move(request)));
}

engine::Task<> AppFlowPresenter::RegisterAsync(RegisterRequest request) {
    request.flowToken = state_.flowToken;
    HandleLoginResult(co_await AccountApi::Register(std::move(request)));
}

engine::Task<> AppFlowPresenter::LoginAsync(std::string userName, std::string password) {
    const ApiResult<LoginReply> result = co_await AccountApi::Login(std::move(userName), std::move(password));
    // Unlike SelectUserAsync, this does not repeat the request: it shows the hint, and the reply
    // is then handled as a failed sign-in.
    if (HasCode(result.error, P::kConfirmationCode))
        loginPanel->SetHintVisible(true);
    HandleLoginResult(result);
}

void AppFlowPresenter::HandleLoginResult(const std::optional<ApiResult<LoginReply>>& result) {
    if (!result)
        return;
    if (!result->success) {
        if (result->error)
            engine::Debug::LogWarning(
                fmt::format(fmt::runtime(kSignInFailedText), engine::LogExcerpt::Of(result->error->code),
                            engine::LogExcerpt::Of(result->error->message)),
                this);
        ShowError(result->error);
        return;
    }
    // Takes the raw body because LoginReply keeps just the user, while the whole reply is the
    // save. Importing first means the screens opened below come after the new save.
    WebBackend::ImportSave(result->raw);
    // Without a user there is nothing to greet, so the welcome panel is skipped. Otherwise the
    // flow ends when that panel raises Continue.
    if (!result->data->user) {
        FinishToStartScreen();
        return;
    }
    welcomePanel->ShowUser(*result->data->user);
    ShowPanel(welcomePanel.get());
}

void AppFlowPresenter::ShowError(const std::optional<ApiError>& error) {
    if (!error)
        return;
    // These codes end the flow on the backend's side, so the message moves to the identifier
    // panel, where a new one begins.
    if (error->code == P::kRestartCode || error->code == P::kSecondRestartCode) {
        ShowIdentifierWithMessage(error->message);
        return;
    }
    if (currentPanel_ != nullptr)
        currentPanel_->SetMessage(error->message);
}

// Treats the codes that concern the typed code itself and leaves the rest, restart codes included,
// to ShowError.
void AppFlowPresenter::HandleVerificationError(const std::optional<ApiError>& error) {
    if (!error)
        return;
    if (error->code == P::kWrongCodeCode) {
        verificationPanel->SetMessage(error->message);
        // The error's value is the number of attempts left, for example 2, or -1 when the reply
        // gave none.
        verificationPanel->SetCounter(error->value);
    } else if (error->code == P::kExpiredCodeCode) {
        verificationPanel->ClearCode();
        // An expired code is useless, so the field is emptied and a wait of zero seconds lets the
        // player ask for a new one.
        verificationPanel->StartCooldown(0);
        verificationPanel->SetMessage(error->message);
    } else if (error->code == P::kBackToMenuCode) {
        // The identifier is blocked, so neither another code nor a resend would help and the flow
        // goes back to the menu.
        ShowMenu(error->message);
    } else {
        ShowError(error);
    }
}

}  // namespace brenloch
