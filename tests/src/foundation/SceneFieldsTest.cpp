/*
 * Loads a scene written as JSON into an engine world and checks that the game's window, sound and
 * resource components come out with the fields the text gives them. The fixture registers the
 * component types, points the content folder at a temporary directory and writes the two assets
 * the scene names. The test reads the loaded objects back, then uses them: it changes a resource,
 * opens the window and closes it through its button, which shows that the references resolved
 * while loading also work.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/foundation/windows/WindowManager.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavBytes.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

// The scene names its components only by strings such as UiWindow, so the fixture calls this
// before anything is loaded.
extern "C" void BrenlochRegisterTypes();

namespace brenloch {
using brenloch::test::WavBytes;

namespace {

// What a level author wires to a resource's change: a method that takes the change.
class ChangeRecorder : public engine::MonoBehaviour {
public:
    void Heard(float change) { heard.push_back(change); }
    // Keeps the changes in the order they arrive, so a second call would show as a second element.
    std::vector<float> heard;

    ENGINE_REFLECTED(ChangeRecorder);
};

void ChangeRecorder::Reflect(engine::TypeBuilder<ChangeRecorder>& type) {
    // This string is what the scene's "method" entry refers to; the two must stay equal.
    type.Method("Heard", &ChangeRecorder::Heard);
}
ENGINE_REFLECTION(ChangeRecorder);

// A window on the manager's canvas with its canvas group and close button, a sound table and a resource
// bank, as a scene file of the game configures them.
const char* const kScene = R"({
  "objects": [
    {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
    {"id": 2, "name": "Settings", "parent": 1,
     "components": [
       {"type": "CanvasGroup", "fields": {"alpha": 0}},
       {"type": "UiWindow", "fields": {"windowName": "Settings", "openDuration": 0.5, "closeDelay": 0.1,
                                       "closeButton": {"object": 3, "component": "Button"},
                                       "canvasGroup": {"object": 2, "component": "CanvasGroup"}}}]},
    {"id": 3, "name": "Close", "parent": 2, "components": [{"type": "Button"}]},
    {"id": 4, "name": "Coin Label", "parent": 1, "components": [{"type": "Text"}]},
    {"id": 5, "name": "Windows",
     "components": [{"type": "WindowManager",
                     "fields": {"windows": [{"object": 2, "component": "UiWindow"}],
                                "canvas": {"object": 1, "component": "Canvas"},
                                "hudObjects": [{"object": 4}, {"object": 4}, {"object": 4}, {"object": 4},
                                               {"object": 4}],
                                "openAction": {"name": "Quick", "type": "Button",
                                               "bindings": ["<Keyboard>/q"]}}}]},
    {"id": 6, "name": "Audio",
     "components": [{"type": "AudioManager",
                     "fields": {"mixer": {"path": "audio/Main.mixer.json"},
                                "sounds": [{"name": "Click", "loop": true, "volume": 0.75,
                                            "rolloffMode": "Linear",
                                            "mixerGroup": {"path": "audio/Main.mixer.json#Effects"},
                                            "clips": [{"path": "audio/click.wav"}, null]}]}}]},
    {"id": 7, "name": "Bank",
     "components": [{"type": "ResourceBank",
                     "fields": {"entries": [{"id": "coins", "secondValue": {"tier": 2},
                                             "startingAmount": 12, "regenerates": true,
                                             "regenCap": 20, "regenInterval": 30,
                                             "amountLabel": {"object": 4, "component": "Text"},
                                             "counterIcon": {"object": 4},
                                             "changed": [{"target": {"object": 8,
                                                                     "component": "ChangeRecorder"},
                                                          "method": "Heard"}]}]}}]},
    {"id": 8, "name": "Coin Sound", "components": [{"type": "ChangeRecorder"}]}
  ]
})";

class GameSceneFieldsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world, the save sandbox and the folder
    // exist when types are registered and files are written.
    GameSceneFieldsTest() {
        BrenlochRegisterTypes();
        // ChangeRecorder lives in an unnamed namespace here, so the game's own registration cannot
        // cover it.
        engine::RegisterType<ChangeRecorder>("ChangeRecorder");
        engine::ContentFolder::Use(content_.path());
        Write("audio/click.wav", WavBytes().Fmt(1, 1, 8000, 16).Data(1600).str());
        // The scene asks for this file and for its Effects group with "#Effects". The parent given
        // here is what makes the group's path Master/Effects.
        Write("audio/Main.mixer.json",
              R"({"groups": [{"name": "Master"}, {"name": "Effects", "parent": "Master"}],
                                           "parameters": {"Music": 0, "Effects": 0, "Voices": 0}})");
    }

    // Creates the folders on the way, since a stream cannot. Binary mode keeps line-feed bytes in
    // the WAV data unchanged on Windows, and the temporary stream closes the file at the end of
    // its statement, so the bytes are written before a scene is loaded.
    void Write(const std::string& relativePath, const std::string& bytes) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    brenloch::test::TempFolder content_;
};

TEST_F(GameSceneFieldsTest, TheGamesWindowSoundAndResourceComponentsLoadWithTheirFields) {
    engine::SceneFileReader::Load(nlohmann::json::parse(kScene), "game.scene.json",
                                  {.sceneHandle = engine::World::Current().activeSceneHandle()});
    // Even a warning fails the load. The message is evaluated only on failure, when the log has an
    // entry for front() to return.
    ASSERT_TRUE(world_.log().entries().empty()) << world_.log().entries().front().message;

    auto settings = engine::GameObject::Find("Settings");
    auto window = settings->GetComponent<UiWindow>();
    EXPECT_EQ(window->windowName, "Settings");
    EXPECT_FLOAT_EQ(window->openDuration, 0.5f);
    EXPECT_FLOAT_EQ(window->closeDelay, 0.1f);
    EXPECT_EQ(window->canvasGroup, settings->GetComponent<engine::CanvasGroup>());
    // The button belongs to object 3, which the scene lists after the window on object 2, so
    // references to later objects must resolve too.
    EXPECT_EQ(window->closeButton, engine::GameObject::Find("Close")->GetComponent<engine::Button>());

    // The test never sets the instance; loading the scene has to be enough to make it available.
    auto manager = WindowManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetWindow("Settings"), window.get());
    EXPECT_EQ(manager->canvas, engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>());
    // Index 4 is the last of the five entries, which shows that the list was read to its end.
    EXPECT_EQ(manager->hudObjects[4], engine::GameObject::Find("Coin Label"));
    ASSERT_NE(manager->openAction.action(), nullptr);
    EXPECT_EQ(manager->openAction.action()->name(), "Quick");

    auto audio = engine::GameObject::Find("Audio")->GetComponent<AudioManager>();
    ASSERT_EQ(audio->sounds.size(), 1u);
    EXPECT_EQ(audio->sounds[0].name, "Click");
    EXPECT_TRUE(audio->sounds[0].loop);
    EXPECT_FLOAT_EQ(audio->sounds[0].volume, 0.75f);
    EXPECT_EQ(audio->sounds[0].rolloffMode, engine::AudioRolloffMode::Linear);
    // The null in the scene's clip list keeps its place as an empty reference instead of being
    // dropped, hence two clips.
    ASSERT_EQ(audio->sounds[0].clips.size(), 2u);
    EXPECT_EQ(audio->sounds[0].clips[0]->name(), "click");
    EXPECT_EQ(audio->sounds[0].clips[1], nullptr);
    EXPECT_EQ(audio->sounds[0].mixerGroup->path(), "Master/Effects");
    // The mixer is reached by two routes, the file itself and the file with "#Effects", and both
    // must give the same mixer rather than two copies.
    EXPECT_EQ(audio->mixer, audio->sounds[0].mixerGroup->audioMixer());

    auto bank = engine::GameObject::Find("Bank")->GetComponent<ResourceBank>();
    const ResourceEntry* coins = bank->GetEntry("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_FLOAT_EQ(bank->GetAmount("coins"), 12.0f);
    EXPECT_TRUE(coins->regenerates);
    EXPECT_FLOAT_EQ(coins->regenInterval, 30.0f);
    EXPECT_EQ(coins->counterIcon, engine::GameObject::Find("Coin Label"));
    // The test never refreshes the label: the starting amount of 12 has already reached it,
    // printed without decimals.
    EXPECT_EQ(coins->amountLabel->text(), "12");
    EXPECT_EQ(coins->record.secondValue, Json({{"tier", 2}}));
    // The listener on object 8 must hear the change of -3 itself, not the remaining amount, and
    // hear it exactly once.
    bank->Add("coins", -3.0f);
    EXPECT_EQ(engine::GameObject::Find("Coin Sound")->GetComponent<ChangeRecorder>()->heard,
              std::vector<float>{-3.0f});
    // By now the save store holds the record as well, with the nested JSON value intact.
    EXPECT_EQ(SaveStore::FindResourceRecord("coins", {}).secondValue, Json({{"tier", 2}}));

    window->Open();
    // The scene sets openDuration to 0.5 seconds, so one second outlasts the opening and alpha
    // must have gone from the loaded 0 to 1.
    world_.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(settings->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // The test attaches no handler, so the window must have connected the button itself. isOpen
    // turns false within the call, without waiting for the closeDelay of 0.1 seconds.
    window->closeButton->onClick().Invoke();
    EXPECT_FALSE(window->isOpen);
}

}  // namespace
}  // namespace brenloch
