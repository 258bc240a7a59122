/*
 * Shows the stored profile in text labels and lets the player erase all saved data. Refresh reads
 * the save store afresh on opening and when the account menu reports a sign-in, so the window
 * keeps no profile data itself. The listeners live from OnEnable to OnDisable, and accountMenu_
 * remembers which menu was subscribed to so that the handler is removed from the same one.
 */
#include "src/ui/profile/ProfileWindow.h"

#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/Image.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/account/panels/PanelManager.h"
#include "src/ui/account/start/AccountMenu.h"

namespace brenloch {
namespace {

// Labels are optional: one that is not assigned is skipped and the others are still filled.
void SetProfileLabel(const engine::Ref<engine::TMP_Text>& label, std::string text) {
    if (label != nullptr)
        label->SetText(std::move(text));
}

}  // namespace

void ProfileWindow::Reflect(engine::TypeBuilder<ProfileWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("nameLabel", &ProfileWindow::nameLabel)
        .Field("secondLabel", &ProfileWindow::secondLabel)
        .Field("thirdLabel", &ProfileWindow::thirdLabel)
        .Field("fourthLabel", &ProfileWindow::fourthLabel)
        .Field("fifthLabel", &ProfileWindow::fifthLabel)
        .Field("avatarImage", &ProfileWindow::avatarImage)
        .Field("deleteButton", &ProfileWindow::deleteButton)
        .Method("Refresh", &ProfileWindow::Refresh)
        .Method("DeleteAll", &ProfileWindow::DeleteAll);
}
ENGINE_REFLECTION(ProfileWindow);

void ProfileWindow::OnEnable() {
    UiWindow::OnEnable();
    const engine::Ref<ProfileWindow> self(this);
    listeners_.AddClick(deleteButton, {*this, [self] {
                                           if (self != nullptr)
                                               self->DeleteAll();
                                       }});
    engine::Ref<PanelManager> panels = PanelManager::Instance();
    // A missing manager, a missing panel or a panel of another type all give null; the window then
    // works without refreshing on sign-in.
    accountMenu_ =
        panels != nullptr ? dynamic_cast<AccountMenu*>(panels->Get(AccountMenu::kPanelName)) : nullptr;
    if (accountMenu_ != nullptr)
        signedInHandler_ = accountMenu_->signedIn.Add(*this, [self] {
            if (self != nullptr)
                self->Refresh();
        });
}

void ProfileWindow::OnDisable() {
    listeners_.RemoveAll();
    // signedInHandler_ belongs to a subscription only when a menu was found in OnEnable.
    if (accountMenu_ != nullptr)
        accountMenu_->signedIn.Remove(signedInHandler_);
    accountMenu_ = nullptr;
    UiWindow::OnDisable();
}

void ProfileWindow::Open() {
    UiWindow::Open();
    Refresh();
}

void ProfileWindow::Refresh() {
    const std::optional<ProfileRecord> profile = SaveStore::GetProfile();
    // Without a stored profile the labels keep the text they had.
    if (!profile)
        return;
    // A profile without a server part falls back to a default record, so the labels are still
    // written.
    const ServerProfile server = profile->serverProfile.value_or(ServerProfile{});
    // An absent field becomes empty text while the fixed parts stay: the name "Ada" without an
    // email shows as "Ada" followed by the separator.
    const auto value = [](const std::optional<std::string>& text) { return text.value_or(""); };
    SetProfileLabel(nameLabel, value(server.name) + std::string(kNameSeparator) + value(server.email));
    SetProfileLabel(secondLabel,
                    std::string(kCountryPrefix) + value(server.country) + std::string(kCountrySuffix));
    SetProfileLabel(thirdLabel, std::string(kGradePrefix) + value(server.grade));
    SetProfileLabel(fourthLabel, std::string(kAvatarPrefix) + value(server.avatar) +
                                     std::string(kJoinedSeparator) + value(server.joined));
    SetProfileLabel(fifthLabel, std::string(kSchoolPrefix) + value(server.school));
}

void ProfileWindow::DeleteAll() {
    // Erased first, so the account panel opens on a store that is already emptied. The window
    // closes even when there is no panel manager.
    SaveStore::DeleteAll();
    if (engine::Ref<PanelManager> panels = PanelManager::Instance())
        panels->Open(AccountMenu::kPanelName);
    Close();
}

// Refresh writes only the avatar's text; within this class the picture changes only through this
// call.
void ProfileWindow::SetAvatar(engine::Ref<engine::Sprite> sprite) {
    if (avatarImage != nullptr)
        avatarImage->SetSprite(std::move(sprite));
}

}  // namespace brenloch
