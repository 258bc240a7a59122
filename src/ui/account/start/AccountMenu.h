#pragma once

#include <string>
#include <string_view>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// The entry screen of the account flow: play as a guest or sign in. One frame after each enable it
// routes: nothing when the game started as a guest, the start screen when a session or guest mode is
// stored, else the menu itself.
class AccountMenu : public UiWindow {
public:
    ENGINE_REFLECTED(AccountMenu);

    static constexpr std::string_view kPanelName = "AccountMenu";
    static constexpr std::string_view kStartScreenName = "StartScreen";

    AccountMenu();

    void OnEnable() override;
    void OnDisable() override;

    void Route();
    void SetText(std::string text);
    void ShowMenu();

    engine::Ref<engine::Button> guestButton;
    engine::Ref<engine::Button> signInButton;
    engine::Ref<engine::TMP_Text> messageText;
    // The panel name of the start screen.
    std::string startScreenName{kStartScreenName};

    // Invoked when the player chose guest play or finished signing in.
    engine::MulticastEvent<> signedIn;
    engine::MulticastEvent<> GuestChosen;
    engine::MulticastEvent<> SignInChosen;
    engine::MulticastEvent<> MenuShown;

private:
    engine::Coroutine RouteNextFrame();

    ListenerSet listeners_;
};

}  // namespace brenloch
