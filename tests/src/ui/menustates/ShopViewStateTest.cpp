/*
 * Checks the handover from the menu view to the shop: the menu window closes, the shop window
 * opens and the view camera stays where the menu brought it. The flight back starts when the shop
 * is left, not when the menu is. The second test gives the shop's name to a window of another type
 * and checks how far the entry gets.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/app/Cursor.h"
#include "src/ui/menustates/MenuViewState.h"
#include "src/ui/menustates/ShopViewState.h"
#include "src/ui/shop/ShopWindow.h"
#include "tests/src/ui/menustates/MenuViewFixture.h"

namespace brenloch {
namespace {

using ShopViewStateTest = test::MenuViewFixture;

TEST_F(ShopViewStateTest, TheShopTakesTheMenuViewOverAndFliesTheViewCameraBackWhenLeft) {
    WakeAndSettle();
    OpenMenuView();
    shopButton->onClick().Invoke();
    world.Step();
    ASSERT_EQ(Current(), shop);
    EXPECT_FALSE(MenuWindowOpen());
    EXPECT_TRUE(shopWindow->isOpen);
    EXPECT_EQ(shop->shopWindow(), shopWindow);
    EXPECT_TRUE(engine::Cursor::visible());
    // A whole flight time passes, so a camera wrongly sent back on the handover would already be
    // inactive.
    StepFor(MenuViewState::kFlightSeconds + 0.1f);
    EXPECT_TRUE(ViewCameraShown()) << "the view camera stays at the view point";
    EXPECT_FALSE(shop->shopClicked()) << "the click lasts one frame";

    PressMenu();
    EXPECT_NE(Current(), shop);
    EXPECT_FALSE(shopWindow->isOpen);
    EXPECT_FALSE(engine::Cursor::visible());
    StepFor(MenuViewState::kFlightSeconds + 0.1f);
    ExpectPlayViewBack();
}

TEST_F(ShopViewStateTest, AShopThatIsNotAShopWindowFailsTheEntryAfterTheMenuHasClosed) {
    WakeAndSettle();
    // Puts a plain UiWindow under the shop's name, so the lookup finds a window but not a
    // ShopWindow.
    WindowManager::Instance()->windowsByName[std::string(ShopWindow::kWindowName)] =
        test::window_scene::MakeWindow<UiWindow>("PlainWindow");
    OpenMenuView();
    shopButton->onClick().Invoke();
    world.Step();
    EXPECT_EQ(shop->shopWindow(), nullptr);
    EXPECT_FALSE(MenuWindowOpen());
    EXPECT_GT(world.log().Count(engine::LogLevel::Exception), 0u) << "the null-reference error";
}

}  // namespace
}  // namespace brenloch
