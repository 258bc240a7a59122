/*
 * Follows the energy station through its life: it is placed at its spawn point, its meter drains,
 * items are delivered for coins, and it shrinks away after the player leaves. The fixture extends
 * the menu view with the objects the station refers to. An item reported to the trigger becomes
 * the current item, and releasing it pays its cost from the bank, refills the meter and ends
 * exhaustion. The meter tests never open the station, since draining and deliveries also work in
 * the play view. Each test first wakes the scene and lets it settle.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/level/switches/TriggerColliderForwarder.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/ride/BounceTween.h"
#include "src/ui/menustates/EnergyStationState.h"
#include "src/ui/panels/HoldClosePanel.h"
#include "src/ui/panels/PanelRegistry.h"
#include "tests/src/ui/menustates/MenuViewFixture.h"
#include "tests/src/ui/shop/ShopBank.h"

namespace brenloch {
namespace {

using test::window_scene::MakeComponent;
using test::window_scene::MakeWindow;

// Away from the origin, so a station that was never moved to its spawn point is noticed.
const engine::Vector3 kStationSpawnAt{2.0f, 0.0f, 3.0f};
// In energy units per second: a full meter of 100 reads 90 after one second.
constexpr float kStationDrainRate = 10.0f;

// The menu view's player with the energy station's prefab, spawn point, item trigger and delivery
// target, the energy panel in a panel registry, a hub whose use button leaves, and a bank of 50 coins.
class EnergyStationStateTest : public test::MenuViewFixture {
protected:
    EnergyStationStateTest() {
        // The prefab is an ordinary object in the test world, so it is switched off to keep it
        // from acting as a station itself.
        stationPrefab->SetActive(false);
        auto spawn = engine::GameObject::Create("Spawn");
        spawn->transform().SetPosition(kStationSpawnAt);
        station->stationPrefab = stationPrefab;
        station->spawnPoint = &spawn->transform();
        station->itemTrigger =
            engine::GameObject::Create("ItemTrigger")->AddComponent<TriggerColliderForwarder>();
        station->deliveryTarget = &engine::GameObject::Create("Target")->transform();
        station->drainRate = kStationDrainRate;
        // The registry exists before the panel is made. The station gets no reference to the
        // panel, which is identified by the key set below.
        MakeComponent<PanelRegistry>("Panels");
        auto panelWindow = MakeWindow<UiWindow>("EnergyWindow");
        energyPanel = MakeComponent<HoldClosePanel>("EnergyPanel", [&](HoldClosePanel& panel) {
            panel.window = panelWindow;
            panel.key = std::string(EnergyStationState::kEnergyPanelKey);
            panel.once = false;
        });
        hub = MakeComponent<SceneReferences>("Hub", [](SceneReferences& references) {
            references.useButton = engine::GameObject::Create("Use")->AddComponent<HoldButton>();
        });
        bank = test::shop::MakeShopBank(50.0f, 0.0f);
    }

    // The button is held for exactly one step. The release is set afterwards and is first seen in
    // the next step.
    void PressUseButton() {
        hub->useButton->SetPressed(true);
        world.Step();
        hub->useButton->SetPressed(false);
    }
    void OpenStation() {
        OpenMenuView();
        // The station is entered from the open menu view, and the step lets the change of state
        // take place.
        energyButton->onClick().Invoke();
        world.Step();
    }
    // A ready item of that cost and refill inside the item trigger.
    engine::Ref<BounceTween> ItemInTrigger(int cost, float refill) {
        auto object = engine::GameObject::Create("Item");
        auto collider = object->AddComponent<engine::BoxCollider>();
        auto item = object->AddComponent<BounceTween>();
        // The item is priced in the main currency, the one that Coins() reads.
        item->nameText = std::string(ResourceKinds::kMainCurrencyId);
        item->cost = cost;
        item->refillAmount = refill;
        // An item that is not pressed is not accepted, so this has to come before the trigger is
        // told about it.
        item->SetPressed(true);
        // The trigger's handler is called directly, so no physics overlap has to be simulated.
        station->OnItemEnter(*collider);
        return item;
    }
    float Coins() const { return bank->GetAmount(ResourceKinds::kMainCurrencyId); }

    engine::Ref<engine::GameObject> stationPrefab = engine::GameObject::Create("StationPrefab");
    engine::Ref<HoldClosePanel> energyPanel;
    engine::Ref<SceneReferences> hub;
    engine::Ref<ResourceBank> bank;
};

TEST_F(EnergyStationStateTest, TheStationIsPlacedWithItsPanelAndShrinksAwayAfterTheLeave) {
    WakeAndSettle();
    OpenStation();
    ASSERT_EQ(Current(), station);
    EXPECT_FALSE(MenuWindowOpen());
    EXPECT_TRUE(energyPanel->window->isOpen);
    // This reference is not reassigned below. It compares equal to null once the object it refers
    // to has been destroyed, which is how the end of the shrinking is detected.
    const engine::Ref<engine::GameObject> placed = station->stationObject();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), kStationSpawnAt);

    // Waits out the guard time after entering, so that the refused menu press below is due to the
    // open panel and not to the guard.
    StepFor(SelectableState::kDeactivateGuardSeconds);
    PressMenu();
    EXPECT_EQ(Current(), station) << "the open panel holds the player's input, only the use button leaves";
    PressUseButton();
    ASSERT_NE(Current(), station);
    EXPECT_FALSE(engine::Cursor::visible());
    // The first wait ends 0.1 s short of the shrink time and the next one 0.1 s beyond it, so the
    // removal is pinned to that window.
    StepFor(EnergyStationState::kShrinkSeconds - 0.1f);
    EXPECT_NE(placed, nullptr) << "still shrinking";
    StepFor(0.2f);
    EXPECT_EQ(placed, nullptr);
    // The camera's flight must also be over before the play view counts as restored.
    StepFor(MenuViewState::kFlightSeconds);
    ExpectPlayViewBack();
}

struct DrainCase {
    const char* name;
    bool held;
    float expected;
};

// Runs the station fixture once for each drain case.
class EnergyDrainTest : public EnergyStationStateTest, public testing::WithParamInterface<DrainCase> {};

TEST_P(EnergyDrainTest, TheMeterDrainsUnlessTheBodyIsHeldForAUserInterface) {
    WakeAndSettle();
    station->SetEnergy(EnergyStationState::kMaxEnergy);
    body->SetKinematicHold(GetParam().held);
    StepFor(1.0f);
    // The free body loses 10 units in the second and ends near 90, while the held one stays at
    // 100. The tolerance of 0.5 equals 0.05 s of draining.
    EXPECT_NEAR(station->energy(), GetParam().expected, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnergyDrainTest,
                         testing::Values(DrainCase{"free", false, 100.0f - kStationDrainRate},
                                         DrainCase{"held", true, 100.0f}),
                         test::CaseName());

TEST_F(EnergyStationStateTest, AnEmptyMeterExhaustsThePlayerAndADeliveryEndsItEvenWhenItLeavesTheMeterEmpty) {
    WakeAndSettle();
    station->SetEnergy(0.0f);
    // Exhaustion is applied during a step, not by setting the energy itself.
    world.Step();
    EXPECT_TRUE(body->exhausted());
    EXPECT_FLOAT_EQ(station->energy(), 0.0f);

    // A refill of 0 keeps the meter empty, so it must be the delivery that ends the exhaustion and
    // not a rise in energy. The cost of 5 leaves 45 of the 50 coins.
    const engine::Ref<BounceTween> item = ItemInTrigger(5, 0.0f);
    item->OnReleased();
    EXPECT_FALSE(body->exhausted());
    EXPECT_FLOAT_EQ(Coins(), 45.0f);
}

TEST_F(EnergyStationStateTest, APaidDeliveryRefillsTheMeterAndTheItemComesHome) {
    WakeAndSettle();
    station->SetEnergy(40.0f);
    const engine::Ref<BounceTween> item = ItemInTrigger(20, 30.0f);
    ASSERT_EQ(station->currentItem(), item);
    item->OnReleased();
    // 40 plus 30 gives 70. No step runs between setting the energy and this check, so draining has
    // no chance to lower it. The 20 coins are taken in the same call.
    EXPECT_NEAR(station->energy(), 70.0f, 0.1f);
    EXPECT_FLOAT_EQ(Coins(), 30.0f);
    EXPECT_TRUE(item->hold) << "consumed, so it does not spring back";
    // Covers the item shrinking at the target and then appearing again at its home, with 0.1 s to
    // spare.
    StepFor(EnergyStationState::kShrinkSeconds + BounceTween::kAppearSeconds + 0.1f);
    EXPECT_FALSE(item->hold) << "reset at its home";
}

TEST_F(EnergyStationStateTest, ADeliveryInUiModeShowsAFullMeterAtMost) {
    WakeAndSettle();
    // Holding the body stops the drain, so the meter can be compared exactly even after a step.
    body->SetKinematicHold(true);
    station->SetEnergy(85.0f);
    const engine::Ref<BounceTween> item = ItemInTrigger(5, 30.0f);
    item->OnReleased();
    world.Step();
    // 85 plus 30 would be 115, so the meter is capped at its maximum.
    EXPECT_FLOAT_EQ(station->energy(), EnergyStationState::kMaxEnergy);
}

TEST_F(EnergyStationStateTest, AnItemThatCannotBePaidForIsNotConsumedAndNothingIsSpent) {
    WakeAndSettle();
    station->SetEnergy(40.0f);
    // The cost of 80 exceeds the 50 coins in the bank, so neither the payment nor the refill may
    // happen.
    const engine::Ref<BounceTween> item = ItemInTrigger(80, 30.0f);
    item->OnReleased();
    EXPECT_NEAR(station->energy(), 40.0f, 0.1f);
    EXPECT_FLOAT_EQ(Coins(), 50.0f);
    // The item was not consumed, so it remains free to spring back.
    EXPECT_FALSE(item->hold);
}

TEST_F(EnergyStationStateTest, AnItemThatIsNotReadyOrHasLeftIsNotDelivered) {
    WakeAndSettle();
    const engine::Ref<BounceTween> item = ItemInTrigger(5, 10.0f);
    // Leaving the trigger clears the current item, even though the item is still pressed.
    station->OnItemExit(*item->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(station->currentItem(), nullptr);
    // The second way to be refused: the item enters the trigger but is not ready.
    item->SetPressed(false);
    station->OnItemEnter(*item->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(station->currentItem(), nullptr);
    // Releasing an item that is not the station's current one costs nothing, so all 50 coins
    // remain.
    item->OnReleased();
    EXPECT_FLOAT_EQ(Coins(), 50.0f);
}

}  // namespace
}  // namespace brenloch
