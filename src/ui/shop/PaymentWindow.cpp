/*
 * Switches between the main view, the exchange panel and the done view, and routes their button
 * events to paying, exchanging and closing. Showing a view starts with HideAll, so the one before
 * it is gone first. The window keeps no price or balance of its own: the level tasks decide on the
 * payment, the bank holds the amounts, and RefreshPayState copies the result into the pay button
 * and the label. It has to be called again after those change, as Exchange does.
 */
#include "src/ui/shop/PaymentWindow.h"

#include <fmt/format.h>

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/foundation/resources/WholeAmount.h"
#include "src/level/tasks/ILevelTasks.h"
#include "src/ui/shop/ActionButton.h"
#include "src/ui/shop/CallbackButton.h"
#include "src/ui/shop/ExchangePanel.h"
#include "src/ui/shop/TwoButtonBar.h"

namespace brenloch {
namespace {

// Without a bank the balance reads as 0, so the label still gets a number to show.
float MainCurrencyAmount() {
    const engine::Ref<ResourceBank> bank = ResourceBank::Instance();
    return bank != nullptr ? bank->GetAmount(ResourceKinds::GetResourceId(ResourceKinds::kMainCurrency))
                           : 0.0f;
}

}  // namespace

void PaymentWindow::Reflect(engine::TypeBuilder<PaymentWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("exchangeButton", &PaymentWindow::exchangeButton)
        .Field("balanceLabel", &PaymentWindow::balanceLabel)
        .Field("mainView", &PaymentWindow::mainView)
        .Field("payButton", &PaymentWindow::payButton)
        .Field("exchangePanel", &PaymentWindow::exchangePanel)
        .Field("buttonBar", &PaymentWindow::buttonBar)
        .Field("doneView", &PaymentWindow::doneView)
        .Method("Pay", &PaymentWindow::Pay)
        .Method("ShowMainView", &PaymentWindow::ShowMainView)
        .Method("ShowExchangePanel", &PaymentWindow::ShowExchangePanel)
        .Method("CloseView", &PaymentWindow::CloseView);
}
ENGINE_REFLECTION(PaymentWindow);

void PaymentWindow::OnEnable() {
    UiWindow::OnEnable();
    // The balance and the pay button are set before the main view is shown, so it does not appear
    // with stale values.
    RefreshPayState();
    Wire();
    ShowMainView();
}

void PaymentWindow::Open() {
    // A window that woke before the bank or the task manager read nothing then; opening reads again.
    RefreshPayState();
    UiWindow::Open();
}

void PaymentWindow::OnDisable() {
    // Undoes Wire, which runs again on the next enable; the base class goes last here and first in
    // OnEnable.
    listeners_.RemoveAll();
    UiWindow::OnDisable();
}

void PaymentWindow::Wire() {
    listeners_.Add(doneView, &CallbackButton::clicked,
                   ListenerSet::Calling(*this, &PaymentWindow::CloseView));
    listeners_.Add(payButton, &ActionButton::clicked, ListenerSet::Calling(*this, &PaymentWindow::Pay));
    listeners_.AddClick(exchangeButton, ListenerSet::Calling(*this, &PaymentWindow::ShowExchangePanel));
    // These subscriptions sit on the panel's own events, so they outlast HideAll hiding the panel,
    // which drops only its links to its buttons.
    listeners_.Add(exchangePanel, &ExchangePanel::backRequested,
                   ListenerSet::Calling(*this, &PaymentWindow::ShowMainView));
    listeners_.Add(exchangePanel, &ExchangePanel::exchangeRequested,
                   ListenerSet::Calling(*this, &PaymentWindow::Exchange));
    listeners_.Add(buttonBar, &TwoButtonBar::secondClicked,
                   ListenerSet::Calling(*this, &PaymentWindow::CloseView));
    listeners_.Add(buttonBar, &TwoButtonBar::firstClicked, ListenerSet::Calling(*this, &PaymentWindow::Pay));
}

void PaymentWindow::RefreshPayState() {
    // No current level tasks counts as not affordable; the label is updated all the same.
    const engine::Ref<ILevelTasks> tasks = ILevelTasks::Current();
    if (payButton != nullptr)
        payButton->SetState(tasks != nullptr && tasks->CanAfford());
    if (balanceLabel != nullptr)
        balanceLabel->SetText(fmt::format(fmt::runtime(kBalanceFormat), WholeAmount(MainCurrencyAmount())));
}

void PaymentWindow::Pay() {
    const engine::Ref<ILevelTasks> tasks = ILevelTasks::Current();
    if (tasks == nullptr) {
        engine::Debug::LogError("Payment window finds no level task manager; nothing is paid.", this);
        return;
    }
    // The manager pays only for a zone whose task is next, and shows the zone's prompt again either way.
    if (!tasks->TryPay())
        return;
    // Reached only after a successful payment; a refused one returns above without this method
    // changing the views.
    HideAll();
    if (doneView != nullptr)
        doneView->Show();
}

// Each reference is tested by itself, so a window set up without one of the views still hides the
// rest. The done view goes too, which is why Pay shows it only after this call.
void PaymentWindow::HideAll() {
    if (doneView != nullptr)
        doneView->Hide();
    if (mainView != nullptr)
        mainView->SetActive(false);
    if (exchangePanel != nullptr)
        exchangePanel->Hide();
    if (buttonBar != nullptr)
        buttonBar->Hide();
}

void PaymentWindow::ShowMainView() {
    HideAll();
    if (mainView != nullptr)
        mainView->SetActive(true);
}

void PaymentWindow::ShowExchangePanel() {
    HideAll();
    if (exchangePanel != nullptr)
        exchangePanel->Show();
}

// The bank gets the whole offer but only the id of the requested kind. Both refreshes follow the
// exchange because they read the amounts it leaves: if it takes 10 of 15 held, another offer of 10
// must turn unusable, as 5 is less than 10.
void PaymentWindow::Exchange(ResourceAmount offer, ResourceAmount request) {
    if (const engine::Ref<ResourceBank> bank = ResourceBank::Instance())
        bank->Exchange(offer, request.id);
    if (exchangePanel != nullptr)
        exchangePanel->RefreshButtons();
    RefreshPayState();
}

void PaymentWindow::CloseView() {
    HideAll();
    Close();
}

}  // namespace brenloch
