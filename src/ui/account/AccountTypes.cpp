#include "src/ui/account/AccountTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/ui/account/AccountMenu.h"
#include "src/ui/account/AppFlowPresenter.h"
#include "src/ui/account/CodeEntryPanel.h"
#include "src/ui/account/ConfirmPanel.h"
#include "src/ui/account/IdentifierPanel.h"
#include "src/ui/account/LoginPanel.h"
#include "src/ui/account/MessagePanel.h"
#include "src/ui/account/NewUserPanel.h"
#include "src/ui/account/PanelManager.h"
#include "src/ui/account/RegistrationPanel.h"
#include "src/ui/account/ScalePanel.h"
#include "src/ui/account/StartScreen.h"
#include "src/ui/account/TabSelector.h"
#include "src/ui/account/ToastPopup.h"
#include "src/ui/account/UserListPanel.h"
#include "src/ui/account/UserRowView.h"
#include "src/ui/account/VerificationPanel.h"
#include "src/ui/account/WelcomePanel.h"

namespace brenloch {

void RegisterAccountTypes() {
    engine::RegisterType<PanelManager>("PanelManager");
    engine::RegisterType<ScalePanel>("ScalePanel");
    engine::RegisterType<MessagePanel>("MessagePanel");
    engine::RegisterType<AccountMenu>("AccountMenu");
    engine::RegisterType<StartScreen>("StartScreen");
    engine::RegisterType<ToastPopup>("ToastPopup");
    engine::RegisterType<CodeEntryPanel>("CodeEntryPanel");
    engine::RegisterType<VerificationPanel>("VerificationPanel");
    engine::RegisterType<UserRowView>("UserRowView");
    engine::RegisterType<UserListPanel>("UserListPanel");
    engine::RegisterType<NewUserPanel>("NewUserPanel");
    engine::RegisterType<IdentifierPanel>("IdentifierPanel");
    engine::RegisterType<LoginPanel>("LoginPanel");
    engine::RegisterType<RegistrationPanel>("RegistrationPanel");
    engine::RegisterType<TabSelector>("TabSelector");
    engine::RegisterType<WelcomePanel>("WelcomePanel");
    engine::RegisterType<ConfirmPanel>("ConfirmPanel");
    engine::RegisterType<AppFlowPresenter>("AppFlowPresenter");
}

}  // namespace brenloch
