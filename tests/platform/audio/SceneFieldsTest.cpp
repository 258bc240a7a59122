/*
 * Loads a scene from JSON text and checks that the fields of its camera, canvas, window, sound and
 * animator components arrive in the live objects. The fixture first writes a clip, a mixer and an
 * animator controller into a temporary content folder, because the scene names these assets by
 * path and they are looked up there during the load. One test compares the loaded values, one
 * writes the window back and copies it, and one breaks two asset addresses to see the errors
 * logged and the fields left empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/core/scene/SceneWriter.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavBytes.h"

using namespace engine;

using brenloch::test::WavBytes;

namespace {

// A canvas with a window (canvas group, button, audio source playing a clip of the content folder through
// a mixer group) and a camera, as a scene file configures them.
const char* const kScene = R"({
  "objects": [
    {"id": 1, "name": "Camera", "tag": "MainCamera",
     "components": [{"type": "Camera", "fields": {"fieldOfView": 40, "nearClipPlane": 0.5, "depth": 2}}]},
    {"id": 2, "name": "Canvas",
     "components": [
       {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "sortingOrder": 7,
                                     "worldCamera": {"object": 1, "component": "Camera"},
                                     "additionalShaderChannels": 9}},
       {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                           "referenceResolution": {"x": 1280, "y": 720},
                                           "matchWidthOrHeight": 1}}]},
    {"id": 3, "name": "Window", "parent": 2,
     "components": [
       {"type": "RectTransform", "fields": {"anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
                                            "sizeDelta": {"x": 300, "y": 200},
                                            "anchoredPosition": {"x": 10, "y": -20}}},
       {"type": "CanvasGroup", "fields": {"alpha": 0.25, "interactable": false, "blocksRaycasts": false}},
       {"type": "Image", "fields": {"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "raycastTarget": false}},
       {"type": "Button", "fields": {"interactable": false,
                                     "onClick": [{"target": {"object": 3, "component": "AudioSource"},
                                                  "method": "Play"}]}},
       {"type": "AudioSource", "fields": {"clip": {"path": "audio/click.wav"},
                                          "outputAudioMixerGroup": {"path": "audio/Main.mixer.json#Effects"},
                                          "volume": 0.5, "loop": true, "playOnAwake": false,
                                          "rolloffMode": "Linear", "maxDistance": 40}},
       {"type": "Animator", "fields": {"runtimeAnimatorController": {"path": "anim/Window.controller.json"},
                                       "speed": 2}}]}
  ]
})";

// Each test gets a fresh world and its own content folder. Both members are built before the
// constructor body runs, so the folder's path exists by the time it is made the current one and
// filled.
class SceneFieldsTest : public testing::Test {
protected:
    SceneFieldsTest() {
        ContentFolder::Use(content_.path());
        // One channel of 16 bits is 2 bytes a sample, so 16000 bytes are 8000 samples, which last
        // 1.0 s at 8000 Hz. The length check in the first test rests on these numbers.
        Write("audio/click.wav", WavBytes().Fmt(1, 1, 8000, 16).Data(16000).str());
        Write("audio/Main.mixer.json",
              R"({"groups": [{"name": "Master"}, {"name": "Effects", "parent": "Master"}]})");
        Write("anim/Window.controller.json",
              R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}], "defaultState": "Idle"}]})");
    }

    void Write(const std::string& relativePath, const std::string& bytes) {
        const auto file = content_.path() / relativePath;
        // An output stream does not create folders, so "audio" and "anim" have to exist before the
        // file is opened.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the sound bytes from being changed as line ends. The temporary stream
        // closes at the end of the statement, so the file is complete when Write returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Parses the text and puts its objects into the scene that is already active, so
    // GameObject::Find sees them straight after the call. Malformed JSON throws from parse before
    // anything is loaded.
    static void Load(const std::string& text) {
        SceneFileReader::Load(nlohmann::json::parse(text), "window.scene.json",
                              {.sceneHandle = World::Current().activeSceneHandle()});
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder content_;
};

TEST_F(SceneFieldsTest, AWindowWithItsGroupButtonAndSoundLoadsWithEveryFieldSet) {
    Load(kScene);
    // An empty log shows that no field or asset was complained about. The message is evaluated
    // only when the assertion fails, and then the log has a first entry to print.
    ASSERT_TRUE(world_.log().entries().empty()) << world_.log().entries().front().message;
    auto window = GameObject::Find("Window");
    ASSERT_NE(window, nullptr);

    auto camera = GameObject::Find("Camera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.5f);
    auto canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
    EXPECT_EQ(canvas->renderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingOrder(), 7);
    // The scene file names the camera by object id and component type; the loaded canvas has to
    // hold that very component.
    EXPECT_EQ(canvas->worldCamera(), camera);
    // The file gives the channels as the number 9, which is 1 | 8: the bits of TexCoord1 and
    // Normal.
    EXPECT_EQ(canvas->additionalShaderChannels(),
              AdditionalCanvasShaderChannels::TexCoord1 | AdditionalCanvasShaderChannels::Normal);
    auto scaler = GameObject::Find("Canvas")->GetComponent<CanvasScaler>();
    EXPECT_EQ(scaler->uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1280.0f, 720.0f));

    // The RectTransform listed among the components has to become the object's own transform, not
    // a second one beside it. The cast gives null if the window kept a plain transform.
    auto* area = dynamic_cast<RectTransform*>(&window->transform());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(area->sizeDelta(), Vector2(300.0f, 200.0f));
    EXPECT_EQ(area->anchoredPosition(), Vector2(10.0f, -20.0f));
    auto group = window->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(window->GetComponent<Image>()->raycastTarget());

    auto source = window->GetComponent<AudioSource>();
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "click");
    // 16000 bytes at 2 bytes a sample and 8000 samples a second.
    EXPECT_FLOAT_EQ(source->clip()->length(), 1.0f);
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    // The file addresses the group as "#Effects" after the mixer's path; the group's own path also
    // names its parent.
    EXPECT_EQ(source->outputAudioMixerGroup()->path(), "Master/Effects");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->maxDistance(), 40.0f);

    auto animator = window->GetComponent<Animator>();
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    // The controller's single layer has index 0, and states are looked up by the hash of their
    // name.
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Idle")));
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);

    auto button = window->GetComponent<Button>();
    EXPECT_FALSE(button->interactable());
    // The event is invoked directly, so it fires although the button is not interactable. Its
    // target, the AudioSource, comes after the Button in the component list, so the link must also
    // work for a component listed later. Since playOnAwake is false, the playing below can be put
    // down to this call.
    button->onClick().Invoke();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SceneFieldsTest, AssetsAreWrittenBackByTheirAddressAndShared) {
    Load(kScene);
    auto window = GameObject::Find("Window");
    // The window is the one root handed over, so its components are read from the first object of
    // the document.
    const auto written = SceneWriter::Write({window.get()});
    const auto& fields = written.document["objects"][0]["components"];
    // Without this flag the test would pass even if no AudioSource had been written, since the
    // checks inside the loop would not run.
    bool found = false;
    for (const auto& component : fields) {
        if (component["type"] == "AudioSource") {
            found = true;
            EXPECT_EQ(component["fields"]["clip"], nlohmann::json({{"path", "audio/click.wav"}}));
            EXPECT_EQ(component["fields"]["outputAudioMixerGroup"],
                      nlohmann::json({{"path", "audio/Main.mixer.json#Effects"}}));
        }
    }
    EXPECT_TRUE(found);
    // The copy has to refer to the same clip object, not to a second one loaded from the same
    // file.
    auto copy = Object::Instantiate(*window);
    EXPECT_EQ(copy->GetComponent<AudioSource>()->clip(), window->GetComponent<AudioSource>()->clip());
}

TEST_F(SceneFieldsTest, AMissingClipOrGroupIsLoggedAndLeftEmpty) {
    std::string scene = kScene;
    // The counts are the lengths of the replaced texts: 15 for "audio/click.wav" and 8 for
    // "#Effects". If a search text were no longer in the scene, find would return npos and replace
    // would throw.
    scene.replace(scene.find("audio/click.wav"), 15, "audio/none.wav");
    // The mixer file itself still exists, so this is a different failure from the missing clip:
    // the asset is found but has no such group.
    scene.replace(scene.find("#Effects"), 8, "#Voices");
    Load(scene);
    auto source = GameObject::Find("Window")->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup(), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "missing asset"));
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "no group 'Voices'"));
}

}  // namespace
