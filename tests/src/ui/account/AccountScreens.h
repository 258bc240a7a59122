#pragma once

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/ui/account/flow/AppFlowPresenter.h"
#include "src/ui/account/panels/PanelManager.h"
#include "src/ui/account/start/AccountMenu.h"
#include "src/ui/account/start/StartScreen.h"
#include "src/ui/account/start/ToastPopup.h"
#include "src/ui/profile/ProfileWindow.h"

namespace brenloch::test {

// The start and account screens as the account scene holds them: the panel manager with the account
// menu, the start screen and the profile window; the toast; the seven panels (hidden) and the
// confirm panel; the presenter and its busy indicator. Built under one root that wakes once everything is
// wired; the code row has six fields. Nothing listens to pointers: tests press buttons directly.
class AccountScreens {
public:
    static constexpr int kCodeLength = 6;
    static constexpr const char* kProfileWindowName = "ProfileWindow";

    AccountScreens();

    static void Press(const engine::Ref<engine::Button>& button) { button->onClick().Invoke(); }
    static void Type(const engine::Ref<engine::TMP_InputField>& field, const std::string& text) {
        field->SetText(text);
    }
    static std::string TextOf(const engine::Ref<engine::TMP_Text>& text) { return text->text(); }

    engine::Ref<engine::GameObject> root;
    engine::Ref<PanelManager> manager;
    engine::Ref<AccountMenu> menu;
    engine::Ref<StartScreen> start;
    engine::Ref<ProfileWindow> profile;
    engine::Ref<ToastPopup> toast;
    engine::Ref<IdentifierPanel> identifier;
    engine::Ref<VerificationPanel> verification;
    engine::Ref<RegistrationPanel> registration;
    engine::Ref<UserListPanel> userList;
    engine::Ref<NewUserPanel> newUser;
    engine::Ref<LoginPanel> login;
    engine::Ref<WelcomePanel> welcome;
    engine::Ref<ConfirmPanel> confirm;
    engine::Ref<AppFlowPresenter> presenter;
    engine::Ref<engine::GameObject> busy;

private:
    void BuildWindows();
    void BuildCodePanels();
    void BuildUserPanels();
    void BuildFormPanels();
};

}  // namespace brenloch::test
