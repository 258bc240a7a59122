/*
 * Registers the components of the start and account screens by name, as one flat run of calls that
 * RegisterGameUiTypes makes its last step. Each string equals its class name without the
 * namespace, and scenes find the component by it.
 */
#include "src/ui/account/AccountTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/ui/account/flow/AppFlowPresenter.h"
#include "src/ui/account/panels/MessagePanel.h"
#include "src/ui/account/panels/PanelManager.h"
#include "src/ui/account/panels/ScalePanel.h"
#include "src/ui/account/screens/ConfirmPanel.h"
#include "src/ui/account/screens/IdentifierPanel.h"
#include "src/ui/account/screens/LoginPanel.h"
#include "src/ui/account/screens/NewUserPanel.h"
#include "src/ui/account/screens/RegistrationPanel.h"
#include "src/ui/account/screens/TabSelector.h"
#include "src/ui/account/screens/UserListPanel.h"
#include "src/ui/account/screens/UserRowView.h"
#include "src/ui/account/screens/WelcomePanel.h"
#include "src/ui/account/start/AccountMenu.h"
#include "src/ui/account/start/StartScreen.h"
#include "src/ui/account/start/ToastPopup.h"
#include "src/ui/account/verification/CodeEntryPanel.h"
#include "src/ui/account/verification/VerificationPanel.h"

namespace brenloch {

void RegisterAccountTypes() {
    // The entries follow the source directories and not the alphabet: panels first, then start,
    // verification, screens and flow.
    engine::RegisterType<PanelManager>("PanelManager");
    engine::RegisterType<ScalePanel>("ScalePanel");
    engine::RegisterType<MessagePanel>("MessagePanel");
    engine::RegisterType<AccountMenu>("AccountMenu");
    engine::RegisterType<StartScreen>("StartScreen");
    engine::RegisterType<ToastPopup>("ToastPopup");
    engine::RegisterType<CodeEntryPanel>("CodeEntryPanel");
    engine::RegisterType<VerificationPanel>("VerificationPanel");
    // The screens group begins here. A class added to it needs its header above as well, because
    // the call names the type as a template argument.
    engine::RegisterType<UserRowView>("UserRowView");
    engine::RegisterType<UserListPanel>("UserListPanel");
    engine::RegisterType<NewUserPanel>("NewUserPanel");
    engine::RegisterType<IdentifierPanel>("IdentifierPanel");
    engine::RegisterType<LoginPanel>("LoginPanel");
    engine::RegisterType<RegistrationPanel>("RegistrationPanel");
    engine::RegisterType<TabSelector>("TabSelector");
    engine::RegisterType<WelcomePanel>("WelcomePanel");
    engine::RegisterType<ConfirmPanel>("ConfirmPanel");
    // The only entry from the flow directory; the string has to stay the same if the class is ever
    // renamed, or scenes would have to change too.
    engine::RegisterType<AppFlowPresenter>("AppFlowPresenter");
}

}  // namespace brenloch
