/*
 * Decides after each enable which screen the player sees and offers the guest and sign-in choices
 * as events. OnEnable adds the click listeners and starts a coroutine that calls Route one frame
 * later; OnDisable takes the listeners off. Route may leave the menu closed, whereas ShowMenu
 * opens it without looking at the save.
 */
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
    // Both members come from UiWindow, so they are assigned in the body; a derived class cannot
    // name them in its initializer list.
    openDuration = 0.3f;
    closeDuration = 0.3f;
}

void AccountMenu::OnEnable() {
    // Added on every enable and removed on every disable, so a reopened menu raises each choice once.
    listeners_.AddClick(guestButton, {*this, [this] { GuestChosen.Invoke(); }});
    listeners_.AddClick(signInButton, {*this, [this] { SignInChosen.Invoke(); }});
    StartCoroutine(RouteNextFrame());
}

void AccountMenu::OnDisable() {
    listeners_.RemoveAll();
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
    // A profile alone is not enough: with a missing or empty session token the player counts as
    // not signed in and, outside guest mode, gets the menu.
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
    // Raised last, so listeners run after the menu was told to open and the start screen to close.
    MenuShown.Invoke();
}

}  // namespace brenloch
