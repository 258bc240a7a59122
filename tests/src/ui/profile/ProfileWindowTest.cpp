/*
 * Tests the profile window together with the account menu, both made by AccountScreens, and the
 * link entry on its own. The window takes its texts from the stored profile, so the tests write to
 * SaveStore and then cause a refresh, either by opening the window or through the menu's signedIn
 * event. Deleting goes the other way: a click on the window's button clears the store and brings
 * up the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/app/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/profile/LinkEntry.h"
#include "src/ui/profile/ProfileWindow.h"
#include "tests/src/ui/account/AccountScreens.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AccountScreens;

// Each field has a different value, so a label filled from the wrong field shows up.
ServerProfile ShownServerProfile() {
    ServerProfile server;
    server.name = "Ada";
    server.email = "Lovelace";
    server.country = "England";
    server.school = "Home";
    server.grade = "7";
    server.avatar = "owl";
    server.joined = "1843";
    return server;
}

class ProfileWindowTest : public ::testing::Test {
protected:
    // The last opened address is kept in Application's static state and would otherwise carry over
    // into the next test.
    ~ProfileWindowTest() override { engine::Application::ResetState(); }

    // Takes a pointer to member, so one helper reads whichever label a test names.
    std::string Label(engine::Ref<engine::TMP_Text> ProfileWindow::*label) const {
        return ((*screens->profile).*label)->text();
    }

    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    // Built by each test and not by the fixture, so a test can fill the save before the screens
    // exist. Declared last, it is destroyed first, while the world and the sandbox are still
    // there.
    std::unique_ptr<AccountScreens> screens;
};

TEST_F(ProfileWindowTest, OpeningShowsTheStoredProfileAndNothingChangesWithoutOne) {
    screens = std::make_unique<AccountScreens>();
    world.Step(2);
    screens->profile->Open();
    EXPECT_EQ(Label(&ProfileWindow::nameLabel), "");

    SaveStore::SaveAll(ProfileRecord{.sessionToken = "token", .serverProfile = ShownServerProfile()});
    // Opened again without a close in between: Open itself reads the store anew. The name label
    // joins two fields, here "Ada" and "Lovelace", into "Ada Lovelace".
    screens->profile->Open();
    EXPECT_EQ(Label(&ProfileWindow::nameLabel), "Ada Lovelace");
    EXPECT_EQ(Label(&ProfileWindow::secondLabel), "From England.");
    EXPECT_EQ(Label(&ProfileWindow::thirdLabel), "Grade: 7");
    EXPECT_EQ(Label(&ProfileWindow::fourthLabel), "Avatar: owl, joined 1843");
    EXPECT_EQ(Label(&ProfileWindow::fifthLabel), "School: Home");
}

TEST_F(ProfileWindowTest, ASignInReportedByTheAccountMenuRefreshesTheWindowWhileItIsOpen) {
    screens = std::make_unique<AccountScreens>();
    world.Step(2);
    // One full round of open and close comes first, so the window has to react to the sign-in
    // after a reopening too. The half second lets the close finish and deactivate the object.
    screens->profile->Open();
    screens->profile->Close();
    world.StepSeconds(0.5);
    ASSERT_FALSE(screens->profile->gameObject().activeSelf());
    screens->profile->Open();
    world.Step();

    SaveStore::SaveAll(ProfileRecord{.sessionToken = "token", .serverProfile = ShownServerProfile()});
    // The store has changed but the window has not been reopened, so only the event can bring the
    // new name into the label.
    screens->menu->signedIn.Invoke();
    EXPECT_EQ(Label(&ProfileWindow::nameLabel), "Ada Lovelace");
    // A closed window is not refreshed any more.
    screens->profile->nameLabel->SetText("changed");
    screens->profile->Close();
    world.StepSeconds(0.5);
    screens->menu->signedIn.Invoke();
    EXPECT_EQ(Label(&ProfileWindow::nameLabel), "changed");
}

TEST_F(ProfileWindowTest, DeleteAllWipesTheSaveWithoutAskingAndShowsTheAccountMenu) {
    SaveStore::SaveAll(ProfileRecord{.sessionToken = "token", .serverProfile = ShownServerProfile()});
    // A setting outside the profile, to show that the wipe also reaches the preferences.
    engine::PlayerPrefs::SetFloat("MusicVolume", 0.5f);
    screens = std::make_unique<AccountScreens>();
    world.Step(2);
    screens->profile->Open();
    // The menu is closed first, so that finding it open afterwards is the work of the delete
    // button.
    screens->menu->Close();
    screens->profile->deleteButton->onClick().Invoke();
    EXPECT_FALSE(SaveStore::GetProfile().has_value());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MusicVolume"));
    EXPECT_TRUE(screens->menu->isOpen);
    EXPECT_FALSE(screens->profile->isOpen);
}

TEST_F(ProfileWindowTest, SetAvatarShowsTheSprite) {
    screens = std::make_unique<AccountScreens>();
    screens->profile->avatarImage = engine::GameObject::Create("Avatar")->AddComponent<engine::Image>();
    const auto owl = engine::Sprite::Create("owl");
    screens->profile->SetAvatar(owl.get());
    EXPECT_EQ(screens->profile->avatarImage->sprite().get(), owl.get());
}

TEST_F(ProfileWindowTest, ALinkOpensItsAddressAndABlankOneOnlyLogs) {
    const struct {
        const char* address;
        bool opens;
    } cases[] = {{"https://brenloch.example/help", true}, {"", false}, {"   \t", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Address and log are cleared in each round. Otherwise the link opened by the first case
        // would still be reported in the blank ones.
        engine::Application::ResetState();
        world.log().Clear();
        LinkEntry{.linkAddress = c.address}.Open();
        EXPECT_EQ(engine::Application::lastOpenedUrl(), c.opens ? c.address : "");
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, LinkEntry::kNoAddressText), !c.opens);
    }
}

}  // namespace
}  // namespace brenloch
