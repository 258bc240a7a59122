/*
 * Plays the menu view through in a running scene: key presses, button clicks and damage go in, and
 * the tests read back the current state, the window, the cursor and the two cameras. Each test
 * calls WakeAndSettle before its first press, since a press in the air does not open the menu. The
 * waits are built from the constants of MenuViewState plus a small margin, so each check falls in
 * a chosen phase: the hop, the flight or after the arrival. In the fixture the menu has 4, the
 * shop 5 and the hurt state 6, which decides who takes over.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Cursor.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "src/ui/menustates/MenuViewState.h"
#include "tests/src/ui/menustates/MenuViewFixture.h"

namespace brenloch {
namespace {

using MenuViewStateTest = test::MenuViewFixture;
using test::kMenuViewPointAt;
using test::window_scene::MakeComponent;

TEST_F(MenuViewStateTest, TheMenuOpensOnTheGroundAndLeavesOnlyOnceTheViewCameraHasArrived) {
    WakeAndSettle();
    Lift(5.0f);
    PressMenu();
    EXPECT_NE(Current(), menu) << "a press in the air";

    // Back at standing height the body is handed to physics for three frames, so that the next
    // press comes from the ground.
    Lift(kStandingHeight);
    rigidbody->SetIsKinematic(false);
    world.Step(3);
    PressMenu();
    ASSERT_EQ(Current(), menu);
    EXPECT_TRUE(MenuWindowOpen());
    EXPECT_TRUE(engine::Cursor::visible());

    // After 0.2 s the menu counts as open but the view camera is still on its way, so this press
    // tests the arrival condition and not the open delay.
    StepFor(0.2f);
    ASSERT_TRUE(menu->open());
    PressMenu();
    EXPECT_EQ(Current(), menu) << "a leave before the view camera has arrived";

    ASSERT_TRUE(StepUntilArrived());
    EXPECT_TRUE(ViewCameraShown());
    EXPECT_FALSE(PlayerCameraShown());
    EXPECT_FALSE(rig->enabled());
    EXPECT_LT(engine::Vector3::Distance(viewCamera->transform().position(), kMenuViewPointAt), 1e-3f);

    // State, window and cursor change with the press itself, while the cameras swap back only
    // after the return flight. That is why the view camera is still expected to be active here.
    PressMenu();
    EXPECT_NE(Current(), menu) << "a leave after the arrival";
    EXPECT_FALSE(MenuWindowOpen());
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_TRUE(ViewCameraShown()) << "the view camera is still flying back";
    StepFor(MenuViewState::kFlightSeconds + 0.1f);
    ExpectPlayViewBack();
    EXPECT_LT(
        engine::Vector3::Distance(viewCamera->transform().position(), cameraObject->transform().position()),
        1e-3f);

    // The arrival is required only the first time. This press comes 0.05 s after the open delay,
    // with no wait for the view camera, and still leaves.
    PressMenu();
    ASSERT_EQ(Current(), menu);
    StepFor(MenuViewState::kOpenDelaySeconds + 0.05f);
    PressMenu();
    EXPECT_NE(Current(), menu) << "after the first arrival a later menu leaves as soon as it is open";
}

TEST_F(MenuViewStateTest, TheHubsUseButtonAlsoLeaves) {
    auto hub = MakeComponent<SceneReferences>("Hub", [](SceneReferences& references) {
        references.useButton = engine::GameObject::Create("Use")->AddComponent<HoldButton>();
    });
    WakeAndSettle();
    OpenMenuView();
    // The button is down for exactly one frame. No step follows the release, so it is the pressed
    // frame that leaves the menu.
    hub->useButton->SetPressed(true);
    world.Step();
    hub->useButton->SetPressed(false);
    EXPECT_NE(Current(), menu);
    EXPECT_FALSE(MenuWindowOpen());
}

// The moment of the hit: false takes it right after the menu press, true once the view camera has
// arrived.
struct MenuInterruptionCase {
    const char* name;
    bool afterArrival;
};

class MenuInterruptionTest : public MenuViewStateTest,
                             public testing::WithParamInterface<MenuInterruptionCase> {};

TEST_P(MenuInterruptionTest, AHitDuringTheMenuViewLeavesNothingOfTheViewBehind) {
    WakeAndSettle();
    if (GetParam().afterArrival)
        OpenMenuView();
    else
        PressMenu();
    ASSERT_EQ(Current(), menu);
    health->TakeDamage(1, nullptr);
    world.Step();
    ASSERT_EQ(Current(), hurt);
    EXPECT_FALSE(MenuWindowOpen());
    EXPECT_FALSE(engine::Cursor::visible());
    // Long enough for a whole hop followed by a whole flight back, so one wait serves both cases.
    // Only then can a leftover seat or camera be told from a movement still under way.
    StepFor(MenuViewState::kHopSeconds + MenuViewState::kFlightSeconds + 0.2f);
    ExpectPlayViewBack();
    EXPECT_FALSE(menu->seated());
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuInterruptionTest,
                         testing::Values(MenuInterruptionCase{"during the hop", false},
                                         MenuInterruptionCase{"after the arrival", true}),
                         test::CaseName());

TEST_F(MenuViewStateTest, TheShopChosenDuringTheHopGetsTheViewOnceTheHopLands) {
    WakeAndSettle();
    PressMenu();
    // Just past the open delay, so that the shop click is accepted, yet early enough that the hop
    // has not landed.
    StepFor(MenuViewState::kOpenDelaySeconds + 0.05f);
    shopButton->onClick().Invoke();
    world.Step();
    ASSERT_EQ(Current(), shop);
    // Compares the whole running time, settling included, with the hop's length. If even that is
    // shorter, the hop cannot be over, and the test would otherwise pass without covering the hop.
    ASSERT_LT(engine::Time::time(), MenuViewState::kHopSeconds) << "chosen while the hop is under way";

    StepFor(MenuViewState::kHopSeconds + MenuViewState::kFlightSeconds + 0.2f);
    ASSERT_EQ(Current(), shop);
    EXPECT_TRUE(ViewCameraShown());
    EXPECT_FALSE(PlayerCameraShown());
    EXPECT_FALSE(rig->enabled()) << "mouse look does not turn the camera behind the shop";
    EXPECT_LT(engine::Vector3::Distance(viewCamera->transform().position(), kMenuViewPointAt), 1e-3f);

    PressMenu();
    ASSERT_NE(Current(), shop);
    StepFor(MenuViewState::kFlightSeconds + 0.1f);
    ExpectPlayViewBack();
}

TEST_F(MenuViewStateTest, TheShopChosenAndLeftDuringTheHopLeavesThePlayerStanding) {
    WakeAndSettle();
    PressMenu();
    ASSERT_EQ(Current(), menu);
    StepFor(MenuViewState::kOpenDelaySeconds + 0.05f);
    shopButton->onClick().Invoke();
    world.Step();
    ASSERT_EQ(Current(), shop);
    // The shop is left only after the guard time has run out; the check below makes sure that this
    // wait still ends within the hop.
    StepFor(SelectableState::kDeactivateGuardSeconds);
    PressMenu();
    ASSERT_NE(Current(), shop);
    ASSERT_LT(engine::Time::time(), MenuViewState::kHopSeconds) << "left while the hop is under way";

    StepFor(MenuViewState::kHopSeconds + MenuViewState::kFlightSeconds + 0.2f);
    EXPECT_FALSE(menu->seated()) << "the hop ended with the menu view";
    ExpectPlayViewBack();
}

TEST_F(MenuViewStateTest, AHitInTheFrameOfAShopClickClosesTheMenuView) {
    WakeAndSettle();
    OpenMenuView();
    // Click and hit are both given before the step, so the two states compete in the same frame.
    // The hurt state wins with 6 against the shop's 5, and the menu must still clean up.
    shopButton->onClick().Invoke();
    health->TakeDamage(1, nullptr);
    world.Step();

    ASSERT_EQ(Current(), hurt) << "the hit outranks the shop";
    EXPECT_FALSE(MenuWindowOpen());
    EXPECT_FALSE(engine::Cursor::visible());
    StepFor(MenuViewState::kFlightSeconds + 0.2f);
    ExpectPlayViewBack();
}

}  // namespace
}  // namespace brenloch
