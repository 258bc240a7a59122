/*
 * Checks how account windows are registered and opened by name, how Escape quits, and how the menu
 * chooses between itself and the start screen once it is enabled. The routing tests fill the save
 * store and LaunchState first, build the screens, and then step the world, because the routing
 * result appears a frame later. LaunchState, the application and the input system hold static
 * state, so the fixture resets them around the tests.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Application.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "src/foundation/loading/startup/LaunchState.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/foundation/windows/WindowManager.h"
#include "tests/src/ui/account/AccountScreens.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AccountScreens;

class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::InputSystem::Reset(); }
    // These statics outlive the fixture. A guest flag left true would make the menu of the next
    // test open neither window.
    void TearDown() override {
        LaunchState::StartedAsGuest = false;
        engine::Application::ResetState();
        engine::InputSystem::Reset();
    }

    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
};

TEST_F(PanelManagerTest, OpensClosesAndFindsItsPanelsByName) {
    AccountScreens screens;
    EXPECT_EQ(PanelManager::Instance(), screens.manager);
    EXPECT_EQ(screens.manager->Get(AccountScreens::kProfileWindowName), screens.profile.get());
    EXPECT_EQ(screens.manager->Get("Missing"), nullptr);
    screens.manager->Open(AccountScreens::kProfileWindowName);
    EXPECT_TRUE(screens.profile->isOpen);
    screens.manager->Close(AccountScreens::kProfileWindowName);
    EXPECT_FALSE(screens.profile->isOpen);

    screens.manager->Open("Missing");
    screens.manager->Close("Missing");
    // Two errors for three uses of the missing name: Open and Close report it, while Get just
    // returns null.
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(
        world_.log().Contains(engine::LogLevel::Error, WindowManager::UnregisteredNameText("Missing")));
}

TEST_F(PanelManagerTest, APanelWithoutANameIsAConfigurationErrorThatStopsTheRegistration) {
    auto holder = engine::GameObject::Create("Panels");
    // The holder stays inactive while the panels are added, because activating it runs the
    // registration and the list must be complete by then.
    holder->SetActive(false);
    auto manager = holder->AddComponent<PanelManager>();
    // The unnamed panel sits in the middle so that both sides of the stop can be seen: "First" is
    // registered before it, "Third" is never reached.
    for (const char* name : {"First", "", "Third"}) {
        auto panel = engine::GameObject::Create(std::string("Panel ") + name)->AddComponent<UiWindow>();
        panel->windowName = name;
        manager->panels.push_back(panel);
    }
    holder->SetActive(true);

    EXPECT_NE(manager->Get("First"), nullptr);
    EXPECT_EQ(manager->Get("UiWindow"), nullptr) << "not under its class name";
    EXPECT_EQ(manager->Get("Third"), nullptr) << "registration stopped at the unnamed panel";
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "a panel without a name on 'Panel '"));
}

TEST_F(PanelManagerTest, EscapeQuitsWithoutAsking) {
    AccountScreens screens;
    // A frame without input comes first, so the quit request below can only stem from the key.
    world_.Step();
    EXPECT_FALSE(engine::Application::quitRequested());
    test::TypeInFrame(world_, {engine::InputEvent::KeyDown(engine::Key::Escape)});
    EXPECT_TRUE(engine::Application::quitRequested());
}

// One saved state and the windows expected from it. A token of nullopt saves no profile at all,
// while an empty string saves a profile whose token is empty; both lead to the menu unless guest
// mode is set.
struct RouteCase {
    const char* name;
    bool startedAsGuest;
    std::optional<std::string> token;
    bool guestMode;
    bool menuOpen;
    bool startOpen;
};

TEST_F(PanelManagerTest, TheMenuRoutesOneFrameAfterItIsEnabled) {
    const std::vector<RouteCase> cases{
        {"started as a guest: neither", true, std::nullopt, true, false, false},
        {"a stored session: the start screen", false, "token", false, false, true},
        {"guest mode: the start screen", false, std::nullopt, true, false, true},
        {"an empty token and no guest mode: the menu", false, "", false, true, false},
        {"nothing stored: the menu", false, std::nullopt, false, true, false},
    };
    for (const RouteCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The store keeps its content between rows. Without this, the guest mode of the third row
        // would still hold in the fourth and open the start screen instead of the menu.
        SaveStore::DeleteAll();
        // This flag outranks the store: the first row sets it together with guest mode and still
        // expects no window.
        LaunchState::StartedAsGuest = row.startedAsGuest;
        if (row.token)
            SaveStore::SaveAll(ProfileRecord{.sessionToken = *row.token, .serverProfile = ServerProfile{}});
        if (row.guestMode)
            SaveStore::SetGuestMode();
        AccountScreens screens;
        EXPECT_FALSE(screens.menu->isOpen || screens.start->isOpen) << "nothing before the next frame";
        world_.Step();
        EXPECT_EQ(screens.menu->isOpen, row.menuOpen);
        EXPECT_EQ(screens.start->isOpen, row.startOpen);
        // Removes the windows of this row before the next row builds its own set.
        engine::Object::DestroyImmediate(screens.root);
    }
}

TEST_F(PanelManagerTest, ReopeningTheMenuRoutesAgainAndAGuestPressCountsOnce) {
    AccountScreens screens;
    world_.Step();
    ASSERT_TRUE(screens.menu->isOpen);
    int signedIn = 0;
    const auto subscription = screens.menu->signedIn.Subscribe([&] { ++signedIn; });
    // If an enable added a click listener without removing the earlier one, the single guest press
    // after these reopenings would be counted several times.
    for (int opening = 0; opening < 3; ++opening) {
        screens.menu->Close();
        // Half a second lets the close finish and deactivate the window. Only then does ShowMenu
        // enable it anew and start the routing again.
        world_.StepSeconds(0.5);
        ASSERT_FALSE(screens.menu->gameObject().activeSelf()) << "a closed window is deactivated";
        screens.menu->ShowMenu();
        world_.Step(2);
    }
    AccountScreens::Press(screens.menu->guestButton);
    EXPECT_EQ(signedIn, 1);
    EXPECT_TRUE(SaveStore::IsGuestMode());
    EXPECT_TRUE(screens.start->isOpen);
    EXPECT_FALSE(screens.menu->isOpen);

    // In guest mode the routing of a later enable opens the start screen again.
    screens.start->Close();
    screens.menu->Close();
    world_.StepSeconds(0.5);
    screens.menu->Open();
    world_.Step();
    EXPECT_TRUE(screens.start->isOpen);
}

}  // namespace
}  // namespace brenloch
