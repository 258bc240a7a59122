/*
 * Loads one hand-written scene, in which five level windows sit under a canvas and are listed in a
 * window manager, and checks that they can be fetched by name with their fields filled in. The
 * fixture first writes the two asset files that the scene names into a temporary folder and makes
 * that folder the content root. The test then loads the scene, steps the world, asks for a log
 * without errors and follows references from window to window, such as from the surface to the
 * cutscene player's texture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "src/ui/windows/InfoWindow.h"
#include "src/ui/windows/MessageWindow.h"
#include "src/ui/windows/PlatformHintWindow.h"
#include "src/ui/windows/VideoSurface.h"
#include "src/ui/windows/VideoWindow.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

// C linkage matches this declaration to its definition by the bare name alone, so a change to the
// parameters there would not be caught by the linker.
extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// The level windows as a scene file configures them, registered with the window manager under their
// fixed names, and a surface showing the cutscene player's picture.
const char* const kScene = R"({
  "objects": [
    {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
    {"id": 2, "name": "Cutscene", "parent": 1,
     "components": [
       {"type": "CanvasGroup"},
       {"type": "VideoPlayer", "fields": {"clip": {"path": "video/Intro.json"}}},
       {"type": "VideoWindow", "fields": {"videoPlayer": {"object": 2, "component": "VideoPlayer"},
                                          "skipFill": {"object": 3, "component": "Image"},
                                          "mixer": {"path": "audio/Main.mixer.json"},
                                          "skipAction": {"name": "Skip", "type": "Button",
                                                         "bindings": ["<Keyboard>/k"]}}}]},
    {"id": 3, "name": "Skip Fill", "parent": 2, "components": [{"type": "Image"}]},
    {"id": 4, "name": "Message", "parent": 1,
     "components": [{"type": "MessageWindow", "fields": {"textLabel": {"object": 5, "component": "Text"},
                                                         "advanceAction": {"name": "Advance", "type": "Button",
                                                                           "bindings": ["<Keyboard>/enter"]}}}]},
    {"id": 5, "name": "Line", "parent": 1, "components": [{"type": "Text"}]},
    {"id": 6, "name": "Objective", "parent": 1,
     "components": [{"type": "ObjectiveWindow", "fields": {"textLabel": {"object": 5, "component": "Text"}}}]},
    {"id": 7, "name": "Information", "parent": 1,
     "components": [{"type": "InfoWindow", "fields": {"textLabel": {"object": 5, "component": "Text"}}}]},
    {"id": 8, "name": "Hint", "parent": 1,
     "components": [{"type": "PlatformHintWindow", "fields": {"forceTouch": true, "touchObject": {"object": 9},
                                                              "desktopObject": {"object": 10}}}]},
    {"id": 9, "name": "Touch", "parent": 8},
    {"id": 10, "name": "Desktop", "parent": 8},
    {"id": 11, "name": "Surface", "parent": 1,
     "components": [{"type": "RawImage"},
                    {"type": "VideoSurface", "fields": {"rawImage": {"object": 11, "component": "RawImage"},
                                                        "videoPlayer": {"object": 2, "component": "VideoPlayer"}}}]},
    {"id": 12, "name": "Windows",
     "components": [{"type": "WindowManager",
                     "fields": {"windows": [{"object": 2, "component": "VideoWindow"},
                                            {"object": 4, "component": "MessageWindow"},
                                            {"object": 6, "component": "ObjectiveWindow"},
                                            {"object": 7, "component": "InfoWindow"},
                                            {"object": 8, "component": "PlatformHintWindow"}],
                                "hudObjects": [{"object": 5}, {"object": 5}, {"object": 5}, {"object": 5},
                                               {"object": 5}]}}]}
  ]
})";

// A new fixture is built for each test. Its members exist before the constructor body runs, which
// is why the body can already write into the temporary folder.
class UiSceneTest : public ::testing::Test {
protected:
    UiSceneTest() {
        // The scene's clip field names this same relative path. The test reads the width of 640
        // back from the loaded clip, so the two must change together.
        Write("video/Intro.json", R"({"length": 4.0, "width": 640, "height": 360})");
        Write("audio/Main.mixer.json", R"({"parameters": {"MusicVolume": 0.0, "EffectsVolume": 0.0}})");
        // The scene refers to its assets by paths relative to the content root, so the root has to
        // be switched before the scene is loaded.
        engine::ContentFolder::Use(content.path());
        // The scene names its components by type strings such as "VideoWindow", so the types have
        // to be registered before the text is read.
        BrenlochRegisterTypes();
    }

    // Opening an output stream does not create folders, so the parent folder, such as "video", is
    // made first. The stream is a temporary that closes at the end of its statement, so the text
    // is on file when this returns.
    void Write(const std::string& relativePath, const std::string& text) {
        const auto file = content.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The cast gives null when the window under that name is of another type, so one null check in
    // a test covers both the name and the type. The manager is used without a check, so call this
    // after a scene with a window manager has been loaded.
    template <class W>
    W* Window(std::string_view name) const {
        return dynamic_cast<W*>(WindowManager::Instance()->GetWindow(name));
    }

    test::EngineWorld world;
    test::TempFolder content;
};

TEST_F(UiSceneTest, TheLevelWindowsLoadByTheirNamesWithTheirFields) {
    engine::SceneFileReader::LoadText(kScene, "Level.scene.json");
    world.Step(3);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);

    // ASSERT is used where the pointer is dereferenced further down, since it ends the test on
    // null. EXPECT records a failure and goes on.
    auto* video = Window<VideoWindow>(WindowNames::kVideo);
    ASSERT_NE(video, nullptr);
    ASSERT_NE(video->videoPlayer->clip(), nullptr);
    EXPECT_EQ(video->videoPlayer->clip()->width(), 640);
    EXPECT_NE(video->mixer, nullptr);
    EXPECT_NE(video->skipAction.action(), nullptr);
    EXPECT_NE(Window<MessageWindow>(WindowNames::kMessage), nullptr);
    EXPECT_NE(Window<InfoWindow>(WindowNames::kInformation), nullptr);
    ASSERT_NE(Window<ObjectiveWindow>(WindowNames::kObjective), nullptr);
    // The text is set through the window and read back through its label, which shows that
    // textLabel was resolved to a real Text. That Text is object 5, which the message and
    // information windows also use as their label.
    Window<ObjectiveWindow>(WindowNames::kObjective)->SetText("Reach the tower");
    EXPECT_EQ(Window<ObjectiveWindow>(WindowNames::kObjective)->textLabel->text(), "Reach the tower");
    auto* hint = Window<PlatformHintWindow>("PlatformHintWindow");
    ASSERT_NE(hint, nullptr);
    // The scene sets forceTouch to true, so the touch object (9) is expected on and the desktop
    // object (10) off, whatever platform the test runs on.
    EXPECT_TRUE(hint->touchObject->activeSelf());
    EXPECT_FALSE(hint->desktopObject->activeSelf());

    // The surface and the video window both refer to the player on object 2. Equal textures
    // therefore show that the surface took its picture from that player.
    const auto surface = engine::GameObject::Find("Surface")->GetComponent<VideoSurface>();
    EXPECT_EQ(surface->rawImage->texture(), video->videoPlayer->texture());
    // The test itself makes no call to start playback, so the player must have been started by the
    // loaded scene.
    EXPECT_TRUE(video->videoPlayer->isPlaying());
}

}  // namespace
}  // namespace brenloch
