/*
 * Connects the account menu and panels to the account requests behind them. Screens report user
 * actions as events, which the On... handlers take; Guarded starts an operation as a task that
 * nobody awaits, and RunGuarded admits one at a time. The flow state, the current panel and the
 * busy flag are members, so they outlast a single request and are shared between the steps.
 * Subscriptions go through one template, which stores a matching undo step for each listener it
 * adds.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/Task.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/account/api/AccountProtocol.h"
#include "src/ui/account/api/ApiResult.h"
#include "src/ui/account/api/LoginReply.h"
#include "src/ui/account/flow/AccountFlowState.h"
#include "src/ui/account/screens/ConfirmPanel.h"
#include "src/ui/account/screens/IdentifierPanel.h"
#include "src/ui/account/screens/LoginPanel.h"
#include "src/ui/account/screens/NewUserPanel.h"
#include "src/ui/account/screens/RegistrationPanel.h"
#include "src/ui/account/screens/UserListPanel.h"
#include "src/ui/account/screens/WelcomePanel.h"
#include "src/ui/account/start/AccountMenu.h"
#include "src/ui/account/verification/VerificationPanel.h"

namespace brenloch {

// Drives the account screens: listens to the account menu and the panels, runs one account request at a
// time behind the busy indicator, switches panels, and on a completed sign-in imports the reply as the
// save data and leads to the start screen.
class AppFlowPresenter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(AppFlowPresenter);

    static constexpr std::string_view kLogPrefix = "Account flow failed: ";
    // A sign-in the backend refused or whose reply the client could not read: the error's code and message.
    static constexpr std::string_view kSignInFailedText = "Sign-in failed: '{}' ({})";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowPanel(MessagePanel* panel);
    void HideAllExcept(MessagePanel* panel);
    void ShowMenu(const std::string& message);
    void ShowIdentifierPanel(int mode);
    void ShowIdentifierWithMessage(const std::string& message);
    void FinishToStartScreen();
    void SetBusyVisible(bool visible);

    // The parameters mirror what the screens raise. LoginPanel, for instance, sends the trimmed
    // user name first and the untrimmed password second; both are strings, so a swapped order
    // would still compile.
    void OnMenuShown();
    void OnGuestChosen();
    void OnSignInChosen();
    void OnIdentifierSubmitted(const std::string& text);
    void OnCodeSubmitted(const std::string& code);
    void OnResendRequested();
    void OnRegistrationSubmitted(const RegisterRequest& request);
    void OnUserChosen(const std::string& userId);
    void OnPageRequested(int page);
    void OnAddUserRequested();
    void OnNewUserSubmitted(const CreateUserRequest& request);
    void OnLoginSubmitted(const std::string& userName, const std::string& password);
    void OnCodeSignInChosen();
    void OnBackToMenu();
    void OnBackToIdentifier();
    void OnBackToUserList();

    // Runs the operation unless one runs already (then it is dropped); logs what it throws and shows the
    // generic error on the current panel.
    engine::Task<> RunGuarded(std::function<engine::Task<>()> operation);

    // These operations take their arguments by value and so own them. The handlers above receive
    // references that need not outlive the event, while a task may still be waiting for its reply
    // after the event has ended.
    engine::Task<> RequestCodeAsync(std::string identifier);
    engine::Task<> VerifyCodeAsync(std::string code);
    engine::Task<> RegisterAsync(RegisterRequest request);
    engine::Task<> LoadUserPageAsync(int page);
    engine::Task<> SelectUserAsync(std::string userId);
    engine::Task<> CreateUserAsync(CreateUserRequest request);
    engine::Task<> LoginAsync(std::string userName, std::string password);

    // The optional adds a third case to success and failure: no result at all. It must be tested
    // before the ApiResult inside is read.
    void HandleLoginResult(const std::optional<ApiResult<LoginReply>>& result);
    void ShowError(const std::optional<ApiError>& error);
    void HandleVerificationError(const std::optional<ApiError>& error);

    // Tells a failure that asks for confirmation from an ordinary one: the code must match and the
    // flag must be set. A failed result with the matching code but a cleared flag gives false, as
    // does one without error details, because the error is tested before it is dereferenced.
    template <class T>
    static bool IsConfirmationRequest(const ApiResult<T>& result) {
        return !result.success && result.error && result.error->code == AccountProtocol::kConfirmationCode &&
               result.error->flag;
    }

    const AccountFlowState& state() const { return state_; }
    // A non-owning pointer, null while no panel is current.
    MessagePanel* currentPanel() const { return currentPanel_.get(); }
    bool busy() const { return busy_; }

    // A reference left unset is tolerated by Subscribe, which then adds no listener for that
    // screen.
    engine::Ref<AccountMenu> accountMenu;
    engine::Ref<IdentifierPanel> identifierPanel;
    engine::Ref<VerificationPanel> verificationPanel;
    engine::Ref<RegistrationPanel> registrationPanel;
    engine::Ref<UserListPanel> userListPanel;
    engine::Ref<NewUserPanel> newUserPanel;
    engine::Ref<LoginPanel> loginPanel;
    engine::Ref<WelcomePanel> welcomePanel;
    engine::Ref<ConfirmPanel> confirmPanel;
    engine::Ref<engine::GameObject> busyIndicator;
    // The panel name of the start screen.
    std::string startScreenName{AccountMenu::kStartScreenName};

private:
    // Adds handler to one event of source and records how to take it off again. The event is
    // passed as a pointer to member, so the same code serves events with differing argument lists.
    template <class Source, class... Args, class Handler>
    void Subscribe(const engine::Ref<Source>& source, engine::MulticastEvent<Args...> Source::*event,
                   Handler handler) {
        if (source == nullptr)
            return;
        // The outer parentheses are needed: without them .Add would bind to the member pointer
        // before .* is applied.
        const auto id = ((*source).*event).Add(*this, std::move(handler));
        // The captures are copies, since the parameters are gone when this runs. The source is
        // tested again because it may have been destroyed between subscribing and unsubscribing.
        unsubscribers_.push_back([source, event, id] {
            if (source != nullptr)
                ((*source).*event).Remove(id);
        });
    }
    void SubscribeToMenu();
    void SubscribeToPanels();
    // For event handlers, which return nothing and cannot await. Forget drops the task, so
    // failures have to be dealt with inside RunGuarded.
    void Guarded(std::function<engine::Task<>()> operation) { RunGuarded(std::move(operation)).Forget(); }

    AccountFlowState state_;
    // Held by their common base, so panels can be shown, hidden and given messages without knowing
    // their concrete types.
    std::vector<engine::Ref<MessagePanel>> panels_;
    engine::Ref<MessagePanel> currentPanel_;
    bool busy_ = false;
    // One entry per listener added by Subscribe. An entry has to be called to remove its listener;
    // merely clearing the list does not call Remove.
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace brenloch
