/*
 * Builds a title menu by hand and checks what its buttons do: load a scene, swap the menu for
 * another window, or quit. The fixture installs a scene loader that records the requested keys,
 * together with the windows the menu can lead to, and each test then makes the menu and invokes
 * click events on it. Results are read from the recorded keys, the label text, the open flags and
 * the quit request. Checkpoints must be stored before the menu is made, since they decide its
 * label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/text/TextMeshProUGUI.h"
#include "src/foundation/loading/startup/SceneKeyResolver.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/menus/TitleMenuWindow.h"
#include "tests/src/ui/windows/WindowsFixture.h"

namespace brenloch {
namespace {

CheckpointRecord TitleCheckpoint(int level, std::string scene, bool reached) {
    CheckpointRecord record;
    record.level = level;
    record.sceneName = std::move(scene);
    // The id follows from the level, so level 3 gives "checkpoint-3", and records of different
    // levels never share an id.
    record.id = "checkpoint-" + std::to_string(level);
    record.reached = reached;
    return record;
}

class TitleMenuWindowTest : public test::windows::WindowsFixture {
protected:
    TitleMenuWindowTest() {
        loads = MakeSceneLoader(
            {MakeNamedWindow("Settings"), MakeNamedWindow("Credits"), MakeNamedWindow("LevelProgress")});
    }

    // The menu, made after the test has stored its checkpoints (the label is set when it is enabled).
    void MakeMenu() {
        menu = test::window_scene::MakeWindow<TitleMenuWindow>("Title", [this](TitleMenuWindow& made) {
            made.continueButton = MakeButton("Continue");
            // The menu is handed no reference to the label, which it can reach only as a child of
            // the continue button.
            label = engine::GameObject::Create("Continue Label")->AddComponent<engine::TextMeshProUGUI>();
            label->transform().SetParent(&made.continueButton->transform());
            made.secondButton = MakeButton("Settings");
            made.thirdButton = MakeButton("Credits");
            made.fourthButton = MakeButton("Progress");
            made.quitButton = MakeButton("Quit");
        });
        menu->Open();
    }
    static engine::Ref<engine::Button> MakeButton(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Button>();
    }
    std::vector<std::string> LoadedKeys() const { return loads->keys; }
    // Expected keys go through the same kind of resolver as the game uses, so the cases can name
    // scenes without spelling out key formats.
    static std::string KeyOf(std::string_view scene) { return SceneKeyResolver().Resolve(scene); }

    std::shared_ptr<test::RecordingSceneLoads> loads;
    engine::Ref<TitleMenuWindow> menu;
    engine::Ref<engine::TextMeshProUGUI> label;
};

TEST_F(TitleMenuWindowTest, ContinueLoadsTheFurthestCheckpointsSceneOrTheDefault) {
    // Among levels 1, 3 and 4 the fourth is not reached, so level 3 is loaded. When level 5 has no
    // scene, the choice falls back to level 2, or to the default scene if nothing else is reached.
    // That last case still reads as continuing, because a checkpoint was reached.
    const struct {
        const char* name;
        std::vector<CheckpointRecord> checkpoints;
        std::string_view scene;
        std::string_view label;
    } cases[] = {
        {"nothing stored", {}, TitleMenuWindow::kDefaultSceneName, TitleMenuWindow::kNewGameLabel},
        {"the highest reached level",
         {TitleCheckpoint(1, "Level1", true), TitleCheckpoint(3, "Level3", true),
          TitleCheckpoint(4, "Level4", false)},
         "Level3",
         TitleMenuWindow::kContinueLabel},
        {"current without a scene, a reached one after it",
         {TitleCheckpoint(5, "", true), TitleCheckpoint(2, "Level2", true)},
         "Level2",
         TitleMenuWindow::kContinueLabel},
        {"current without a scene, none reached with one",
         {TitleCheckpoint(5, "", true)},
         TitleMenuWindow::kDefaultSceneName,
         TitleMenuWindow::kContinueLabel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore::StoreCheckpoints(c.checkpoints);
        MakeMenu();
        EXPECT_EQ(label->text(), c.label);
        // Drops the keys of earlier cases, so the comparison sees only this click.
        loads->keys.clear();
        menu->continueButton->onClick().Invoke();
        EXPECT_EQ(LoadedKeys(), (std::vector<std::string>{KeyOf(c.scene)}));
        // Removes the menu at once, so the next case starts with a single menu built from its own
        // checkpoints.
        engine::Object::DestroyImmediate(&menu->gameObject());
    }
}

TEST_F(TitleMenuWindowTest, AReopenedMenuLoadsOncePerClick) {
    MakeMenu();
    menu->Close();
    // Gives the close time to finish, so that reopening activates the object a second time.
    world.StepSeconds(0.5);
    ASSERT_FALSE(menu->gameObject().activeSelf());
    menu->Open();
    world.Step();
    menu->continueButton->onClick().Invoke();
    // A click handler added again on each activation would record two keys here.
    EXPECT_EQ(LoadedKeys().size(), 1u);
}

TEST_F(TitleMenuWindowTest, EachWindowButtonClosesTheMenuAndOpensItsWindow) {
    const struct {
        // A pointer to member lets one loop click three different buttons of the same menu.
        engine::Ref<engine::Button> TitleMenuWindow::*button;
        std::string_view window;
    } cases[] = {{&TitleMenuWindow::secondButton, TitleMenuWindow::kSecondWindowName},
                 {&TitleMenuWindow::thirdButton, TitleMenuWindow::kThirdWindowName},
                 {&TitleMenuWindow::fourthButton, TitleMenuWindow::kFourthWindowName}};
    MakeMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window));
        // The click of the previous case closed the menu, so it has to be opened again.
        menu->Open();
        ((*menu).*c.button)->onClick().Invoke();
        EXPECT_FALSE(menu->isOpen);
        EXPECT_TRUE(WindowManager::Instance()->GetWindow(c.window)->isOpen);
    }
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TitleMenuWindowTest, QuitEndsTheApplication) {
    MakeMenu();
    menu->quitButton->onClick().Invoke();
    EXPECT_TRUE(engine::Application::quitRequested());
    // The quit request is static state and would otherwise still be set for later tests.
    engine::Application::ResetState();
}

}  // namespace
}  // namespace brenloch
