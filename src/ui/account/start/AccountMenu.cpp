#include "src/ui/account/start/AccountMenu.h"

#include "platform/core/async/NextFrame.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/loading/startup/LaunchState.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/ui/account/panels/PanelManager.h"

namespace brenloch {

void AccountMenu::Reflect(engine::TypeBuilder<AccountMenu>& type) {
    type.Inherits<UiWindow>()
        .Field("guestButton", &AccountMenu::guestButton)
        .Field("signInButton", &AccountMenu::signInButton)
        .Field("messageText", &AccountMenu::messageText)
        .Field("startScreenName", &AccountMenu::startScreenName)
        .Method("Route", &AccountMenu::Route)
        .Method("ShowMenu", &AccountMenu::ShowMenu);
}
ENGINE_REFLECTION(AccountMenu);

AccountMenu::AccountMenu() {
    openDuration = 0.3f;
    closeDuration = 0.3f;
}

void AccountMenu::OnEnable() {
    // Added on every enable and removed on every disable, so a reopened menu raises each choice once.
    if (guestButton != nullptr)
        guestHandler_ = guestButton->onClick().AddListener(*this, [this] { GuestChosen.Invoke(); });
    if (signInButton != nullptr)
        signInHandler_ = signInButton->onClick().AddListener(*this, [this] { SignInChosen.Invoke(); });
    StartCoroutine(RouteNextFrame());
}

void AccountMenu::OnDisable() {
    if (guestButton != nullptr)
        guestButton->onClick().RemoveListener(guestHandler_);
    if (signInButton != nullptr)
        signInButton->onClick().RemoveListener(signInHandler_);
}

// A coroutine ends quietly when the menu is destroyed (or deactivated) before the next frame.
engine::Coroutine AccountMenu::RouteNextFrame() {
    co_await engine::NextFrame{};
    Route();
}

void AccountMenu::Route() {
    if (LaunchState::StartedAsGuest)
        return;
    const std::optional<ProfileRecord> profile = SaveStore::GetProfile();
    const bool signedInBefore = profile && !profile->sessionToken.value_or("").empty();
    if (signedInBefore || SaveStore::IsGuestMode()) {
        PanelManager::Instance()->Open(startScreenName);
        return;
    }
    Open();
}

void AccountMenu::SetText(std::string text) {
    if (messageText != nullptr)
        messageText->SetText(std::move(text));
}

void AccountMenu::ShowMenu() {
    SetText({});
    UiWindow::Open();
    PanelManager::Instance()->Close(startScreenName);
    MenuShown.Invoke();
}

}  // namespace brenloch
