/*
 * Follows the coin icons that fly between a world point and the counter when a resource amount
 * changes. Each test calls AddAt on the bank, then steps the world and watches an icon go from the
 * pending list to a flight and, after landing, to a pool for reuse. Gains fly to the counter and
 * spendings fly away from it. The fixture fixes screen, camera and canvas so that positions can be
 * worked out beforehand, and its tenth-of-a-second steps let the tests count frames instead of
 * measuring time.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/windows/WindowManager.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

const std::string kRewardCurrency(ExchangeTable::kMainCurrencyId);

// Compares x and y to within half a unit and ignores z, which doesn't matter for a place on the
// screen.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

// A 1920 x 1080 screen, a main camera at the origin looking along +z, and under a HUD root the window
// manager's canvas (sorting order 3, scaled with the screen) holding the coin counter's icon.
class RewardIconsTest : public ::testing::Test {
protected:
    RewardIconsTest() {
        // With this size and the camera at the origin, the world point (0, 0, 10) used by the
        // tests projects to the middle of the screen, (960, 540).
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        auto cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>();

        hudRoot = engine::GameObject::Create("Hud");
        auto canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->transform().SetParent(&hudRoot->transform(), false);
        // The layer here, and the sorting order and scaler settings below, are read back from the
        // fly layer's canvas later, so changing one means changing that test too.
        canvasObject->SetLayer(5);
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(3);
        auto scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // 1920 / 1280 and 1080 / 720 are both 1.5, so width and height ask for the same scale.
        scaler->SetReferenceResolution({1280.0f, 720.0f});
        scaler->SetMatchWidthOrHeight(0.5f);

        counterIcon = engine::GameObject::Create("Coin Icon");
        auto& area = engine::RectTransform::Require(*counterIcon);
        area.SetParent(&canvasObject->transform(), false);
        // With both anchors at zero, the anchored position counts from the canvas's lower left
        // corner.
        area.SetAnchorMin(engine::Vector2::zero());
        area.SetAnchorMax(engine::Vector2::zero());
        area.SetAnchoredPosition({100.0f, 1000.0f});
        counterIcon->AddComponent<engine::Image>();

        brenloch::test::window_scene::MakeComponent<WindowManager>("Windows", [&](WindowManager& manager) {
            manager.canvas = canvas;
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("Hud Object");
        });
        bank = brenloch::test::window_scene::MakeComponent<ResourceBank>("Bank", [&](ResourceBank& made) {
            made.entries = {ResourceEntry{.record = ResourceRecord{kRewardCurrency, nullptr, 0.0f},
                                          .startingAmount = 50.0f,
                                          .counterIcon = counterIcon}};
        });
        world.Step();
    }
    // The time scale is global, so a test that stops time would otherwise freeze the ones after
    // it.
    ~RewardIconsTest() override { engine::Time::SetTimeScale(1.0f); }

    // Reads the bank's own effect object, so lists fetched again after a step show the new state.
    // The entry is used without a null check and must exist.
    const RewardFlyEffect& icons() { return bank->GetEntry(kRewardCurrency)->flyIcons; }
    engine::Vector3 counter() { return counterIcon->transform().position(); }

    // Steps of 0.1 seconds match the spacing between two icons, so one step releases one more
    // icon.
    brenloch::test::EngineWorld world{0.1};
    test::SaveStoreSandbox sandbox;
    engine::Ref<engine::GameObject> hudRoot;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> counterIcon;
    engine::Ref<ResourceBank> bank;
};

TEST_F(RewardIconsTest, AddAtQueuesOneIconPerUnitUpToTenAPointTenthOfASecondApart) {
    struct Case {
        float amount;
        std::size_t icons;
        float firstDelay;
    };
    // The count follows the size of the amount, whatever its sign: 25 is capped at 10, and 0.3
    // still gives one icon. A spending waits 0.4 seconds first, so the third icon of -5 starts 0.4
    // + 0.2 = 0.6 seconds from now.
    for (const Case& c :
         {Case{3.0f, 3, 0.0f}, Case{25.0f, 10, 0.0f}, Case{-5.0f, 5, 0.4f}, Case{0.3f, 1, 0.0f}}) {
        SCOPED_TRACE(c.amount);
        const float before = bank->GetAmount(kRewardCurrency);
        const float now = engine::Time::time();
        bank->AddAt(kRewardCurrency, c.amount, {0.0f, 0.0f, 10.0f});
        // The amount changes at once, without waiting for an icon to land.
        EXPECT_FLOAT_EQ(bank->GetAmount(kRewardCurrency), before + c.amount);
        ASSERT_EQ(icons().pending().size(), c.icons);
        for (std::size_t i = 0; i < c.icons; ++i)
            EXPECT_NEAR(icons().pending()[i].startTime, now + c.firstDelay + 0.1f * static_cast<float>(i),
                        1e-4f);
        // Gives this case's icons time to start and land, so that the next count of pending icons
        // begins at zero.
        world.StepSeconds(3.0);
    }
}

TEST_F(RewardIconsTest, AddAtZeroQueuesNothingAndUnknownIdsAreLogged) {
    bank->AddAt(kRewardCurrency, 0.0f, {0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(icons().pending().empty());
    EXPECT_FLOAT_EQ(bank->GetAmount(kRewardCurrency), 50.0f);
    bank->AddAt("gold", 3.0f, {0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Error, std::string(ResourceBank::kUnknownIdText) + "gold"));
}

TEST_F(RewardIconsTest, IconsFlyOnAnOverlayCanvasBesideTheWindowCanvasDrawnAboveIt) {
    bank->AddAt(kRewardCurrency, 1.0f, {0.0f, 0.0f, 10.0f});
    world.Step();
    engine::Transform& layer = ResourceBank::GetFlyLayer(*canvas);
    // The layer hangs beside the window canvas under the HUD root, not inside that canvas.
    EXPECT_EQ(layer.parent(), &hudRoot->transform());
    EXPECT_EQ(layer.gameObject().name(), ResourceBank::kFlyLayerName);
    EXPECT_EQ(layer.gameObject().layer(), 5);
    auto overlay = layer.gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(overlay, nullptr);
    // One above the window canvas's order of 3, which draws the icons over it.
    EXPECT_EQ(overlay->sortingOrder(), 4);
    auto scaler = layer.gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.5f);
    EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(1280.0f, 720.0f));
    ASSERT_EQ(icons().flights().size(), 1u);
    EXPECT_EQ(icons().flights()[0].transform->parent(), &layer);
    // A second request returns the layer made before instead of adding another.
    EXPECT_EQ(&ResourceBank::GetFlyLayer(*canvas), &layer);
}

TEST_F(RewardIconsTest, AGainFliesFromTheWorldPointOnScreenToTheCounterAndIsParkedForReuse) {
    bank->AddAt(kRewardCurrency, 1.0f, {0.0f, 0.0f, 10.0f});
    world.Step();
    ASSERT_EQ(icons().flights().size(), 1u);
    // Taken as a copy, so the values stay readable whatever happens to the list.
    const FlyingIcon flight = icons().flights()[0];
    ExpectNear(flight.start, {960.0f, 540.0f, 10.0f});
    ExpectNear(flight.end, counter());
    // Icons travel 2000 units a second, so a distance of 1000 takes half a second.
    EXPECT_NEAR(flight.duration, engine::Vector3::Distance(flight.start, flight.end) / 2000.0f, 1e-4f);
    world.StepSeconds(1.0);
    EXPECT_TRUE(icons().flights().empty());
    ASSERT_EQ(icons().iconPool().size(), 1u);
    // Kept so that the second gain can be shown to fly with this same image, switched on again,
    // and not with a new one.
    const engine::Ref<engine::Image> parked = icons().iconPool()[0];
    EXPECT_FALSE(parked->enabled());
    ExpectNear(parked->transform().position(), counter());

    bank->AddAt(kRewardCurrency, 1.0f, {0.0f, 0.0f, 10.0f});
    world.Step();
    ASSERT_EQ(icons().flights().size(), 1u);
    EXPECT_EQ(icons().flights()[0].image, parked);
    EXPECT_TRUE(parked->enabled());
}

TEST_F(RewardIconsTest, ASpendingLeavesTheCounterAfterADelayAndEasesOutToThePoint) {
    bank->AddAt(kRewardCurrency, -1.0f, {0.0f, 0.0f, 10.0f});
    // Three steps make 0.3 seconds, short of the 0.4 second delay; two more make 0.5 and the icon
    // is on its way.
    world.Step(3);
    EXPECT_TRUE(icons().flights().empty());
    world.Step(2);
    ASSERT_EQ(icons().flights().size(), 1u);
    // A reference this time, because the progress is read again after the next step. It stays
    // usable as long as the icon is still flying then and nothing is added to the list.
    const FlyingIcon& flight = icons().flights()[0];
    ExpectNear(flight.start, counter());
    ExpectNear(flight.end, {960.0f, 540.0f, 10.0f});
    world.Step();
    // Quadratic ease-out: at half the progress the icon has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way.
    const float eased = 1.0f - (1.0f - flight.progress) * (1.0f - flight.progress);
    EXPECT_GT(flight.progress, 0.0f);
    ExpectNear(flight.transform->position(), flight.start + (flight.end - flight.start) * eased);
}

TEST_F(RewardIconsTest, IconsStandStillAtTimeScaleZero) {
    bank->AddAt(kRewardCurrency, 3.0f, {0.0f, 0.0f, 10.0f});
    world.Step();
    // The icons are due after 0, 0.1 and 0.2 seconds, so one step has released two and the third
    // still waits.
    ASSERT_EQ(icons().flights().size(), 2u);
    ASSERT_EQ(icons().pending().size(), 1u);
    const engine::Vector3 at = icons().flights()[0].transform->position();
    engine::Time::SetTimeScale(0.0f);
    // At normal speed these ten steps would be a full second, enough to release the waiting icon.
    world.Step(10);
    ASSERT_EQ(icons().flights().size(), 2u);
    EXPECT_EQ(icons().pending().size(), 1u);
    ExpectNear(icons().flights()[0].transform->position(), at);
}

}  // namespace
}  // namespace brenloch
