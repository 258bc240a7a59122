/*
 * Tests the payment window together with its collaborators: a level task manager that opens it, a
 * window manager that finds it by name, a bank that holds coins and gems, and an exchange panel
 * that trades one for the other. The fixture builds the bank first, then the window, the managers
 * and the zone, and enters the zone so that a task is current. Tests open the window by key or
 * directly, raise button clicks, and check the amounts in the bank, which view is showing and
 * whether paying is possible.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "src/ui/shop/ActionButton.h"
#include "src/ui/shop/CallbackButton.h"
#include "src/ui/shop/ExchangePanel.h"
#include "src/ui/shop/PaymentWindow.h"
#include "src/ui/shop/ResourceCostButton.h"
#include "src/ui/shop/TwoButtonBar.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/src/ui/shop/ShopBank.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;
using test::window_scene::MakeComponent;
using test::window_scene::MakeWindow;

// The map name and the action name joined by a slash form the paths the fixture looks up, such as
// Tasks/Window.
constexpr const char* kPaymentTaskActionsJson = R"({"maps": [{"name": "Tasks", "actions": [
    {"name": "Window", "type": "Button", "bindings": ["<Keyboard>/p"]},
    {"name": "Start", "type": "Button", "bindings": ["<Keyboard>/t"]}]}]})";
constexpr int kPaymentTestPrice = 5;

template <class T>
engine::Ref<T> PaymentPart(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// A component with a button of its own, which it has before it starts running.
template <class T>
engine::Ref<T> PaymentButtonPart(const std::string& name) {
    // Since the type of made depends on T, the word template is needed for the compiler to read
    // the angle bracket as a template argument.
    return MakeComponent<T>(
        name, [](T& made) { made.button = made.gameObject().template AddComponent<engine::Button>(); });
}

// A level task manager with one zone, pricing its task at 5 coins and opening the payment window with P;
// the payment window with all its parts (the button bar sits on the main view's object, so it shows with
// it); a bank of coins and gems; two offers: 200 gems for 2 coins, and 3 coins for gems, which the bank
// has no rate for.
class PaymentWindowTest : public testing::Test {
protected:
    // The bank begins with 10 coins and 250 gems. One payment of 5 leaves 5 coins, and one offer
    // of 200 gems leaves 50, too few for a second.
    PaymentWindowTest() {
        // The bank first: the offers read it when they start.
        bank = test::shop::MakeShopBank(10.0f, 250.0f);
        world.Step();
        window = MakeWindow<PaymentWindow>("Payment", [this](PaymentWindow& made) { Assemble(made); });
        // The task manager opens the window by its name through this manager, so the window has to
        // be listed here.
        MakeComponent<WindowManager>("Windows", [this](WindowManager& manager) {
            manager.windows = {window};
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("Hud");
        });
        zone = MakeComponent<TaskZone>("Zone", [](TaskZone& made) {
            made.nextMarker = engine::Ref<engine::Component>(engine::GameObject::Create("Next")->transform());
            made.lockedObjects = {engine::GameObject::Create("Lock")};
            made.markerObject = engine::GameObject::Create("Marker");
        });
        tasks = MakeComponent<LevelTaskManager>("Tasks", [this](LevelTaskManager& made) {
            made.zones = {zone};
            made.price = kPaymentTestPrice;
            made.windowAction = Action("Tasks/Window");
            made.startAction = Action("Tasks/Start");
        });
        world.Step();
        // Entering is called by hand once everything has started, in place of a player walking in.
        // It gives the task manager a current zone, which the window action and paying depend on.
        tasks->OnZoneEntered(*zone);
    }

    // Runs before the window starts, so that the buttons and labels it hooks up are already there.
    void Assemble(PaymentWindow& made) {
        made.buttonBar = MakeComponent<TwoButtonBar>("Main", [](TwoButtonBar& bar) {
            bar.firstButton = PaymentPart<engine::Button>("Bar pay");
            bar.secondButton = PaymentPart<engine::Button>("Bar close");
        });
        made.mainView = &made.buttonBar->gameObject();
        made.payButton = PaymentButtonPart<ActionButton>("Pay");
        made.payButton->offObject = engine::GameObject::Create("Pay off");
        made.payButton->onObject = engine::GameObject::Create("Pay on");
        made.exchangeButton = PaymentPart<engine::Button>("Exchange");
        made.balanceLabel = PaymentPart<engine::Text>("Balance");
        made.exchangePanel = PaymentPart<ExchangePanel>("Offers");
        // The exchange test addresses these by position: entry 0 is the trade the bank accepts,
        // entry 1 the one it refuses.
        made.exchangePanel->buttons = {
            Offer(ResourceKinds::kSecondCurrency, 200, ResourceKinds::kMainCurrency, 2),
            Offer(ResourceKinds::kMainCurrency, 3, ResourceKinds::kSecondCurrency, 300)};
        made.exchangePanel->backButton = PaymentPart<engine::Button>("Back");
        made.doneView = PaymentButtonPart<CallbackButton>("Done");
    }

    // Offered is what leaves the bank and requested is what comes in: 200 gems offered for 2 coins
    // takes 3 coins to 5 and 250 gems to 50.
    static engine::Ref<ResourceCostButton> Offer(int offeredKind, int offered, int requestedKind,
                                                 int requested) {
        auto offer = PaymentButtonPart<ResourceCostButton>("Offer");
        offer->offeredKind = offeredKind;
        offer->offeredAmount = offered;
        offer->requestedKind = requestedKind;
        offer->requestedAmount = requested;
        return offer;
    }

    engine::InputActionProperty Action(const std::string& path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(actions, path));
    }
    // Events are queued before the step, so all of them are handled within that one frame.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }
    // Press and release go into separate frames. The key ends up released, so calling this again
    // produces a new press.
    void OpenWithTheTaskAction() {
        Frame({InputEvent::KeyDown(Key::P)});
        Frame({InputEvent::KeyUp(Key::P)});
    }
    void SetCoins(float coins) { bank->SetAmount(ResourceKinds::kMainCurrencyId, coins); }
    float Coins() const { return bank->GetAmount(ResourceKinds::kMainCurrencyId); }
    float Gems() const { return bank->GetAmount(ResourceKinds::kSecondCurrencyId); }
    // Raises the click event itself, with no pointer input involved.
    static void Click(const engine::Ref<engine::Button>& button) { button->onClick().Invoke(); }
    // Besides answering, this checks on every call that the on and off objects agree with the
    // button's interactable state.
    bool PayUsable() const {
        const ActionButton& pay = *window->payButton;
        EXPECT_EQ(pay.onObject->activeSelf(), pay.button->interactable());
        EXPECT_EQ(pay.offObject->activeSelf(), !pay.button->interactable());
        return pay.button->interactable();
    }
    // Which of main, offers and done are shown, as three bits.
    std::string Views() const {
        const auto bit = [](bool shown) { return shown ? '1' : '0'; };
        // The braces build a string from three characters: 100 is the main view alone, 010 the
        // offers, 001 the done view.
        return {bit(window->mainView->activeSelf()), bit(window->exchangePanel->gameObject().activeSelf()),
                bit(window->doneView->gameObject().activeSelf())};
    }

    // Declared first, so it is set up before the world and outlives it. The actions are also
    // parsed before the constructor body asks for them.
    test::FreshInput freshInput;
    test::EngineWorld world{0.1};
    test::SaveStoreSandbox sandbox;
    std::shared_ptr<engine::InputActionAsset> actions =
        engine::InputActionAsset::Parse(kPaymentTaskActionsJson, "tasks");
    engine::Ref<PaymentWindow> window;
    engine::Ref<ResourceBank> bank;
    engine::Ref<TaskZone> zone;
    engine::Ref<LevelTaskManager> tasks;
};

TEST_F(PaymentWindowTest, TheTaskWindowActionOpensItAndWithdrawnPromptsCloseIt) {
    // If the lookup by name did not yield this window, the key press below would fail for a reason
    // unrelated to opening.
    ASSERT_EQ(WindowManager::Instance()->GetWindow(LevelTaskManager::kPaymentWindowName), window.get());
    OpenWithTheTaskAction();
    EXPECT_TRUE(window->isOpen);
    EXPECT_EQ(Views(), "100");

    tasks->SetPromptsActive(false);
    EXPECT_FALSE(window->isOpen);
    // Closing happens in two stages: isOpen drops at once, while the object stays around until the
    // closing has run out, which half a second covers.
    world.StepSeconds(0.5);
    EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(PaymentWindowTest, AReopenedWindowPaysOncePerClick) {
    OpenWithTheTaskAction();
    window->CloseView();
    world.StepSeconds(0.5);
    ASSERT_FALSE(window->gameObject().activeSelf());
    OpenWithTheTaskAction();
    EXPECT_EQ(Views(), "100");
    // With 20 coins a second payment could be afforded, so a click handler added twice by
    // reopening would show as 10 instead of 15.
    SetCoins(20.0f);
    Click(window->payButton->button);
    EXPECT_EQ(Coins(), 15.0f);
    EXPECT_EQ(Views(), "001");
}

TEST_F(PaymentWindowTest, PayingDependsOnTheZoneState) {
    struct Case {
        int state;
        float coinsAfter;
        const char* views;
    };
    // Only the next zone can be paid for: 10 coins become 5 and the done view appears. A locked or
    // finished zone leaves the coins and the main view as they were.
    for (const auto& [state, coinsAfter, views] :
         {Case{TaskZone::kLocked, 10.0f, "100"}, Case{TaskZone::kNext, 5.0f, "001"},
          Case{TaskZone::kDone, 10.0f, "100"}}) {
        SCOPED_TRACE(state);
        SetCoins(10.0f);
        tasks->SetZoneState(*zone, state);
        window->Open();
        // The paid case leaves the done view showing, so each pass goes back to the main view
        // before paying.
        window->ShowMainView();
        window->Pay();
        EXPECT_EQ(Coins(), coinsAfter);
        EXPECT_EQ(Views(), std::string(views));
        // Paid or not, the zone's prompt is offered again.
        EXPECT_TRUE(tasks->promptsShown());
        window->CloseView();
    }
}

TEST_F(PaymentWindowTest, ThePayButtonAndBalanceFollowTheCoins) {
    struct Case {
        float coins;
        bool usable;
        const char* label;
    };
    // Exactly the price is enough, so 5 is usable and 4 is not. The label drops the fraction, 6.7
    // showing as 6; three billion exceeds 32 bits and must still print in full; and 3e38 is held
    // to the largest signed 64-bit number.
    for (const auto& [coins, usable, label] :
         {Case{4.0f, false, "4"}, Case{5.0f, true, "5"}, Case{6.7f, true, "6"},
          Case{3'000'000'000.0f, true, "3000000000"}, Case{3e38f, true, "9223372036854775807"}}) {
        SCOPED_TRACE(coins);
        SetCoins(coins);
        window->RefreshPayState();
        EXPECT_EQ(PayUsable(), usable);
        EXPECT_EQ(window->balanceLabel->text(), label);
    }
}

TEST_F(PaymentWindowTest, OpeningShowsTheBalanceAndPriceAsTheyAreThen) {
    // As when the window woke before the bank had its coins.
    SetCoins(0.0f);
    // Leaves an outdated balance of 0 and an unusable pay button behind. The coins then change
    // with no refresh, so only opening the window can correct both.
    window->RefreshPayState();
    SetCoins(5.0f);

    OpenWithTheTaskAction();

    EXPECT_EQ(window->balanceLabel->text(), "5");
    EXPECT_TRUE(PayUsable());
}

TEST_F(PaymentWindowTest, AnExchangeThatReachesThePriceMakesPayUsable) {
    SetCoins(3.0f);
    OpenWithTheTaskAction();
    EXPECT_FALSE(PayUsable());
    Click(window->exchangeButton);
    EXPECT_EQ(Views(), "010");
    const auto& offers = window->exchangePanel->buttons;
    // Both offers start enabled, as 250 gems cover 200 and 3 coins cover 3. The second is enabled
    // even though the bank will refuse it, because only the held amount decides.
    EXPECT_TRUE(offers[0]->button->interactable());
    EXPECT_TRUE(offers[1]->button->interactable());

    // The trade brings 3 + 2 = 5 coins, exactly the price, and pay becomes usable without
    // reopening the window.
    Click(offers[0]->button);
    EXPECT_EQ(Coins(), 5.0f);
    EXPECT_EQ(Gems(), 50.0f);
    EXPECT_TRUE(PayUsable());
    EXPECT_EQ(window->balanceLabel->text(), "5");
    // 50 gems left: the gem offer can no longer be made.
    EXPECT_FALSE(offers[0]->button->interactable());

    // No rate turns coins into gems: the bank refuses and nothing changes, but everything is refreshed.
    Click(offers[1]->button);
    EXPECT_EQ(Coins(), 5.0f);
    EXPECT_EQ(Gems(), 50.0f);
    EXPECT_TRUE(PayUsable());

    Click(window->exchangePanel->backButton);
    EXPECT_EQ(Views(), "100");
}

TEST_F(PaymentWindowTest, TheButtonsOfTheViews) {
    OpenWithTheTaskAction();
    // The bar's second button closes and its first one pays.
    Click(window->buttonBar->secondButton);
    EXPECT_FALSE(window->isOpen);
    // Lets the closing finish before the window is opened again.
    world.StepSeconds(0.5);

    OpenWithTheTaskAction();
    Click(window->buttonBar->firstButton);
    EXPECT_EQ(Coins(), 5.0f);
    EXPECT_EQ(Views(), "001");
    // The button of the done view closes the window as well.
    Click(window->doneView->button);
    EXPECT_FALSE(window->isOpen);
}

}  // namespace
}  // namespace brenloch
