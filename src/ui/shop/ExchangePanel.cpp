/*
 * Gathers several sources of clicks into three events, so that the owner listens to the panel
 * alone. A cost button's request goes through ForwardExchange to the panel's exchangeRequested;
 * the two plain buttons raise their events directly. The owner answers an exchange by changing the
 * bank and then calling RefreshButtons, since nothing here watches the bank.
 */
#include "src/ui/shop/ExchangePanel.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/ui/shop/ResourceCostButton.h"

namespace brenloch {

void ExchangePanel::Reflect(engine::TypeBuilder<ExchangePanel>& type) {
    type.Field("buttons", &ExchangePanel::buttons)
        .Field("firstButton", &ExchangePanel::firstButton)
        .Field("backButton", &ExchangePanel::backButton)
        .Method("RefreshButtons", &ExchangePanel::RefreshButtons)
        .Method("Show", &ExchangePanel::Show)
        .Method("Hide", &ExchangePanel::Hide);
}
ENGINE_REFLECTION(ExchangePanel);

void ExchangePanel::OnEnable() {
    for (const auto& button : buttons)
        listeners_.Add(button, &ResourceCostButton::exchangeRequested,
                       ListenerSet::Calling(*this, &ExchangePanel::ForwardExchange));
    listeners_.AddClickRaising(firstButton, *this, &ExchangePanel::firstRequested);
    listeners_.AddClickRaising(backButton, *this, &ExchangePanel::backRequested);
}

void ExchangePanel::OnDisable() {
    // Pairs with OnEnable, so that enabling again does not stack a second set of listeners on the
    // old one.
    listeners_.RemoveAll();
}

void ExchangePanel::ForwardExchange(ResourceAmount offer, ResourceAmount request) {
    exchangeRequested.Invoke(std::move(offer), std::move(request));
}

void ExchangePanel::RefreshButtons() {
    for (const auto& button : buttons) {
        // An empty place in the list is skipped and the remaining buttons are still refreshed.
        if (button != nullptr)
            button->Refresh();
    }
}

void ExchangePanel::Show() {
    gameObject().SetActive(true);
}

void ExchangePanel::Hide() {
    gameObject().SetActive(false);
}

}  // namespace brenloch
