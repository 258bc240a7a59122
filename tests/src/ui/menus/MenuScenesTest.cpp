/*
 * Loads scenes from the bundled content into a test world and drives them as a player would,
 * through button events, slider values and key presses. A scene is parsed out of its bundle file,
 * loaded into the world's active scene and given two frames, after which its objects are looked up
 * by name. The checks then read window flags, character boxes, mixer levels and the time scale.
 * Component types and the layer table have to be registered before a scene is loaded, so the
 * fixture's constructor does both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/Slider.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/ui/menus/LevelButton.h"
#include "src/ui/menus/MainMenuWindow.h"
#include "src/ui/menus/TitleMenuWindow.h"
#include "src/ui/settings/SettingsWindow.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TextPicture.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// A scene of the bundled content, read as its bundle holds it.
void LoadBundledMenuScene(const std::string& bundle, const std::string& scene) {
    const std::filesystem::path source = test::SourceDir();
    std::ifstream file(source / bundle);
    // The parse throws on a file that could not be opened, and at() throws on an absent scene, so
    // bad content ends the test here instead of leaving an empty world.
    engine::SceneFileReader::Load(nlohmann::json::parse(file).at("scenes").at(scene), scene,
                                  {.sceneHandle = engine::World::Current().activeSceneHandle()});
}

// A name that no object bears gives an empty reference instead of a call through null.
template <class T>
engine::Ref<T> FindInMenuScene(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name).get();
    return object != nullptr ? object->GetComponent<T>() : engine::Ref<T>();
}

class MenuScenesTest : public testing::Test {
protected:
    // The content's layers, which the level scene's player names.
    MenuScenesTest() {
        // The members are constructed before this body runs, so the input, the world and the save
        // sandbox already exist while types and layers are registered.
        const std::filesystem::path content = test::SourceDir() / "content";
        BrenlochRegisterTypes();
        engine::ContentFolder::Use(content);
        engine::LayerTable::SetCurrent(engine::LayerTable::LoadFromContent(content));
    }
    // The current layer table is static state that outlives the fixture, so an empty one is put
    // back for whichever test runs next.
    ~MenuScenesTest() override { engine::LayerTable::SetCurrent(engine::LayerTable()); }
    // Press and release go into separate steps, so one frame sees the key go down and a later one
    // sees it come up.
    void Press(engine::Key key) {
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(key));
        world.Step();
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(key));
        world.Step();
    }

    // Declaration order matters: the input is constructed before the world and destroyed after it.
    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
};

TEST_F(MenuScenesTest, TheGameSceneOpensOnTheTitleMenuWithSettingsBehindIt) {
    LoadBundledMenuScene("content-server/titlemenu.bundle.json", "scenes/TitleMenu.scene.json");
    world.Step(2);
    // An error logged while loading or in the first two frames fails the test, even if the windows
    // look right.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    const auto title = FindInMenuScene<TitleMenuWindow>("Title Menu");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isOpen);
    // No checkpoint has been stored in this test, so the button offers a new game.
    EXPECT_EQ(title->continueButton->GetComponentInChildren<engine::TMP_Text>()->text(),
              TitleMenuWindow::kNewGameLabel);
    ASSERT_NE(FindInMenuScene<SettingsWindow>("Settings")->profile, nullptr);

    // Invoking the click event directly needs no pointer position, so the result does not depend
    // on layout.
    title->secondButton->onClick().Invoke();
    world.Step();
    UiWindow* settings = WindowManager::Instance()->GetWindow(TitleMenuWindow::kSecondWindowName);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isOpen);
    EXPECT_FALSE(title->isOpen);
    // Escape has to do two things: close the settings and bring the title menu back.
    Press(engine::Key::Escape);
    EXPECT_FALSE(settings->isOpen);
    EXPECT_TRUE(title->isOpen);
}

// The credits roll starts inside its panel, every character of its text within the panel's edges.
TEST_F(MenuScenesTest, TheCreditsTextStandsInsideItsPanel) {
    LoadBundledMenuScene("content-server/titlemenu.bundle.json", "scenes/TitleMenu.scene.json");
    world.Step(2);
    FindInMenuScene<TitleMenuWindow>("Title Menu")->thirdButton->onClick().Invoke();
    world.Step(2);
    ASSERT_TRUE(WindowManager::Instance()->GetWindow(TitleMenuWindow::kThirdWindowName)->isOpen);
    const auto panel = FindInMenuScene<engine::RectTransform>("Credits Panel");
    const auto text = FindInMenuScene<engine::TMP_Text>("Credits Text");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(text, nullptr);
    // Corner 0 is used as the lower left and corner 2 as the upper right, which is enough to bound
    // an upright panel.
    const auto corners = panel->GetWorldCorners();
    const int count = text->textInfo().characterCount;
    // With no characters the loop below would pass without checking anything.
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const test::ScreenBox box = test::TextPicture::CharacterBox(*text, i);
        // A non-fatal check, so a single run reports each character that stands outside.
        EXPECT_TRUE(box.left >= corners[0].x && box.right <= corners[2].x && box.bottom >= corners[0].y &&
                    box.top <= corners[2].y)
            << "character " << i << " stands at (" << box.left << ", " << box.bottom << ") to (" << box.right
            << ", " << box.top << "), outside the panel (" << corners[0].x << ", " << corners[0].y << ") to ("
            << corners[2].x << ", " << corners[2].y << ")";
    }
}

// Everything past the slider's first tenth is heard: louder than -50 dB, up to 0 dB at the top.
TEST_F(MenuScenesTest, TheMusicSliderIsHeardOverItsTravel) {
    LoadBundledMenuScene("content-server/titlemenu.bundle.json", "scenes/TitleMenu.scene.json");
    world.Step(2);
    const auto slider = FindInMenuScene<engine::Slider>("Music Volume");
    const auto audio = AudioManager::Instance();
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(audio, nullptr);
    constexpr float kQuietestHeard = -50.0f;
    // The lowest sample is the first tenth itself, which must already be louder than -50 dB;
    // exactly 0 dB is still allowed.
    for (const float travel : {0.1f, 0.25f, 0.5f, 1.0f}) {
        slider->SetNormalizedValue(travel);
        float decibels = engine::AudioMixer::kSilenceDecibels;
        // A failed read ends the test here, before the starting value could be compared as if it
        // were the slider's result.
        ASSERT_TRUE(audio->mixer->GetFloat("Music", decibels));
        EXPECT_GT(decibels, kQuietestHeard) << "at " << travel << " of the travel";
        EXPECT_LE(decibels, 0.0f) << "at " << travel << " of the travel";
    }
}

TEST_F(MenuScenesTest, LevelOneOpensItsLevelMenuOnTheMenuKey) {
    LoadBundledMenuScene("content/bundles/levels.bundle.json", "scenes/Level1.scene.json");
    world.Step(2);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    const auto menu = FindInMenuScene<MainMenuWindow>("Level Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isOpen);
    // The registry belongs to the class, not to the menu, so this counts registered buttons
    // wherever they sit in the scene.
    EXPECT_EQ(LevelButton::registry().size(), 1u);

    Press(engine::Key::M);
    EXPECT_TRUE(menu->isOpen);
    // The open menu stops scaled time altogether.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(menu->resultRows().size(), 3u);
    // The time scale is 0 during these 1.2 seconds, so a wait counted in scaled time would make no
    // progress before the second press.
    world.StepSeconds(1.2);
    Press(engine::Key::M);
    EXPECT_FALSE(menu->isOpen);
    // Closing must restore the time scale, or the level would stay frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace brenloch
