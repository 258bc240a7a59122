/*
 * Switches between play mode and UI mode and checks the cursor, the play window and the events
 * raised. The controller reaches the play window through the window manager, so the fixture sets
 * up that manager with the window before it makes the controller. Events are recorded by address
 * in one list, which shows both which were raised and in what order. Panel notifications go
 * through the same list but must leave cursor and window as they are.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Cursor.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/WindowManager.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/CallbackOwner.h"

namespace {

using brenloch::UiModeController;
using brenloch::UiWindow;
using brenloch::WindowManager;

class UiModeControllerTest : public ::testing::Test {
protected:
    UiModeControllerTest() {
        // Cursor state is global, so it is reset before and after a test to keep one test's mode
        // out of the next.
        engine::Cursor::ResetState();
        playWindow = brenloch::test::window_scene::MakeWindow<UiWindow>(
            "Play", [](UiWindow& w) { w.windowName = UiModeController::kPlayWindowName; });
        brenloch::test::window_scene::MakeComponent<WindowManager>(
            "Windows", [this](WindowManager& m) { m.windows = {playWindow}; });
        modes = brenloch::test::window_scene::MakeComponent<UiModeController>("Modes");
        // The loop variable is a pointer captured by value, so each subscriber records its own
        // event.
        for (auto* event : {&modes->UiModeEntered(), &modes->PlayModeEntered(), &modes->PanelOpened(),
                            &modes->PanelClosed()})
            event->Add(brenloch::test::CallbackOwner(), [this, event] { raised.push_back(event); });
    }
    ~UiModeControllerTest() override { engine::Cursor::ResetState(); }

    brenloch::test::EngineWorld world;
    engine::Ref<UiWindow> playWindow;
    engine::Ref<UiModeController> modes;
    std::vector<engine::MulticastEvent<>*> raised;
};

TEST_F(UiModeControllerTest, SetCursorVisibleLocksAHiddenCursor) {
    UiModeController::SetCursorVisible(false);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::Cursor::visible());
    UiModeController::SetCursorVisible(true);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    EXPECT_TRUE(engine::Cursor::visible());
}

TEST_F(UiModeControllerTest, ModesSwitchCursorPlayWindowAndRaiseOnlyTheirEvent) {
    modes->ExitUiMode();
    EXPECT_TRUE(playWindow->isOpen);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::Cursor::visible());

    modes->EnterUiMode();
    // Entering the mode a second time raises the event again, so subscribers must cope with
    // repeats.
    modes->EnterUiMode();
    EXPECT_FALSE(playWindow->isOpen);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(raised,
              (std::vector{&modes->PlayModeEntered(), &modes->UiModeEntered(), &modes->UiModeEntered()}));
}

TEST_F(UiModeControllerTest, PanelNotificationsLeaveCursorAndWindowAlone) {
    modes->ExitUiMode();
    // Drops the event raised by ExitUiMode, leaving only what the panel calls raise.
    raised.clear();
    modes->NotifyPanelOpened();
    EXPECT_TRUE(modes->IsPanelOpen());
    EXPECT_TRUE(playWindow->isOpen);
    EXPECT_FALSE(engine::Cursor::visible());
    modes->NotifyPanelClosed();
    EXPECT_FALSE(modes->IsPanelOpen());
    EXPECT_EQ(raised, (std::vector{&modes->PanelOpened(), &modes->PanelClosed()}));
}

TEST(UiModeControllerAlone, RaisesWithoutSubscribersAndLogsAMissingWindowManager) {
    brenloch::test::EngineWorld world;
    auto modes = brenloch::test::window_scene::MakeComponent<UiModeController>("Modes");
    modes->NotifyPanelOpened();
    // Without a window manager the play window can't be reached: that is logged as an error, yet
    // the cursor is still shown.
    modes->EnterUiMode();
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "window manager"));
    // This test has no fixture to restore the cursor, so it does so itself.
    engine::Cursor::ResetState();
}

}  // namespace
