/*
 * Loads the bundled account scene into a fresh world and checks that its menu, start screen,
 * profile window and toast work together. Load holds the shared steps, and each test calls it
 * itself, so that a profile can be stored before the scene wakes. The tests then press buttons by
 * invoking their click events and look at the save store and at which windows are open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/ui/account/flow/AppFlowPresenter.h"
#include "src/ui/account/start/AccountMenu.h"
#include "src/ui/account/start/StartScreen.h"
#include "src/ui/profile/ProfileWindow.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// The bundled account scene, read as the loading bundle holds it.
nlohmann::json AccountScene() {
    // The scene's key contains slashes but is one plain key, not a path through nested objects. A
    // missing file or key throws here, so the test fails at once instead of loading an empty
    // scene.
    std::ifstream file(test::SourceDir() / "content/bundles/loading.bundle.json");
    return nlohmann::json::parse(file).at("scenes").at("scenes/Account.scene.json");
}

// An unknown object name gives an empty reference instead of a null dereference, so the caller's
// ASSERT_NE can report it.
template <class T>
engine::Ref<T> Find(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name).get();
    return object != nullptr ? object->GetComponent<T>() : engine::Ref<T>();
}

// The bundled account scene, loaded and woken in a fresh world with a fresh save store, its pictures read
// from the bundled content folder.
class AccountSceneTest : public ::testing::Test {
protected:
    // This is a method of its own and not part of the setup because the profile test has to fill
    // the save store first.
    void Load() {
        BrenlochRegisterTypes();
        engine::SceneFileReader::Load(AccountScene(), "Account.scene.json",
                                      {.sceneHandle = engine::World::Current().activeSceneHandle()});
        world_.Step(2);
        EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
    }

    // The object must exist, as the lookup is not checked. Two indexes can be compared only when
    // both objects share a parent.
    static int SiblingIndex(const std::string& name) {
        return engine::GameObject::Find(name)->transform().GetSiblingIndex();
    }

    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::BundledContent content_;
};

TEST_F(AccountSceneTest, TheBundledSceneIsWiredFromMenuToStartScreen) {
    Load();

    const auto menu = Find<AccountMenu>("AccountMenu");
    const auto start = Find<StartScreen>("StartScreen");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(Find<AppFlowPresenter>("Account Flow"), nullptr);
    EXPECT_NE(Find<ProfileWindow>("ProfileWindow"), nullptr);
    EXPECT_TRUE(menu->isOpen) << "nothing stored: the menu shows itself";
    EXPECT_FALSE(start->isOpen);

    // Invoking the event runs its listeners directly, without pointer input. No world step
    // follows, so the guest flag and both windows must have changed by the time the call returns.
    menu->guestButton->onClick().Invoke();
    EXPECT_TRUE(SaveStore::IsGuestMode());
    EXPECT_TRUE(start->isOpen);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(start->gameSceneName, "TitleMenu");
}

TEST_F(AccountSceneTest, TheProfileWindowShowsTheStoredAccountAndItsDeleteButtonWipesTheSave) {
    // The name label is expected to join the name and email fields: "Ada" and "Lovelace" give "Ada
    // Lovelace". That is why the email field holds no address here.
    const ServerProfile server{
        .name = "Ada", .email = "Lovelace", .country = "Wales", .school = "Hill School", .grade = "7"};
    // The profile is stored before Load, so the scene wakes with an account present, unlike in the
    // menu test, where nothing is stored.
    SaveStore::SaveAll(ProfileRecord{.sessionToken = "token", .serverProfile = server});
    Load();
    const auto window = Find<ProfileWindow>("ProfileWindow");
    ASSERT_NE(window, nullptr);

    window->Open();
    const struct {
        engine::Ref<engine::TMP_Text> label;
        std::string text;
    } labels[] = {{window->nameLabel, "Ada Lovelace"},
                  {window->secondLabel, "From Wales."},
                  {window->thirdLabel, "Grade: 7"},
                  {window->fifthLabel, "School: Hill School"}};
    // The expected text is added to the null check's message, since all the labels share this one
    // line and a failure would not otherwise tell which is missing.
    for (const auto& [label, text] : labels) {
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->text(), text);
    }
    // This label is checked for presence alone, with no expected text.
    ASSERT_NE(window->fourthLabel, nullptr);

    ASSERT_NE(window->deleteButton, nullptr);
    // One press must have three effects: the stored profile is gone, the account menu is open
    // again and the profile window has closed.
    window->deleteButton->onClick().Invoke();
    EXPECT_FALSE(SaveStore::GetProfile().has_value());
    EXPECT_TRUE(Find<AccountMenu>("AccountMenu")->isOpen);
    EXPECT_FALSE(window->isOpen);
}

TEST_F(AccountSceneTest, TheToastIsDrawnOverTheStartScreenAndTheMenu) {
    Load();
    // A later sibling is drawn over an earlier one, so the toast needs a higher index than each of
    // these windows.
    for (const char* window : {"StartScreen", "AccountMenu", "ProfileWindow"})
        EXPECT_GT(SiblingIndex("Toast"), SiblingIndex(window)) << window;
}

}  // namespace
}  // namespace brenloch
