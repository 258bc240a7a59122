#pragma once

#include <string_view>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/resources/ResourceAmount.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace brenloch {

class ActionButton;
class CallbackButton;
class ExchangePanel;
class TwoButtonBar;

// Pays for the task of the zone the player stands in. The main view shows the coin balance and a pay
// button usable only while the task's price can be paid; an exchange panel trades other resources for
// coins; a done view confirms a payment. The window is registered under its class name, under which the
// level task manager opens and closes it.
class PaymentWindow : public UiWindow {
public:
    ENGINE_REFLECTED(PaymentWindow);

    // Shows the balance as a whole number.
    static constexpr std::string_view kBalanceFormat = "{}";

    void OnEnable() override;
    void OnDisable() override;
    // Shows the balance and whether the price can be paid as they are now, then opens.
    void Open() override;

    // Pays the current zone's task when it is the next one; on success only the done view stays.
    void Pay();
    void RefreshPayState();
    void HideAll();
    void ShowMainView();
    void ShowExchangePanel();
    void Exchange(ResourceAmount offer, ResourceAmount request);
    void CloseView();

    engine::Ref<engine::Button> exchangeButton;
    engine::Ref<engine::Text> balanceLabel;
    engine::Ref<engine::GameObject> mainView;
    engine::Ref<ActionButton> payButton;
    engine::Ref<ExchangePanel> exchangePanel;
    // First button pays, second closes.
    engine::Ref<TwoButtonBar> buttonBar;
    // Its button closes the window.
    engine::Ref<CallbackButton> doneView;

private:
    void Wire();

    ListenerSet listeners_;
};

}  // namespace brenloch
