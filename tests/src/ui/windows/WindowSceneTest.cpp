/*
 * Loads a small authored scene with a player, a mode controller and two reading windows, then runs
 * it frame by frame to check what the windows show. The fixture reads the scene and steps one
 * frame before each test body, and the tests find their objects by name. One test watches a fade
 * under a stopped time scale; the other turns a message page with key events sent through the
 * input system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Text.h"
#include "src/ui/windows/InfoWindow.h"
#include "src/ui/windows/MessageWindow.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// The player, the UI mode controller and the level's two reading windows, authored like the bundled
// windows: active and faded out. The message window advances on the player's own Interact action (F).
const AuthoredScene kWindowScene({
    AuthoredScene::Player(1, 2),
    R"({"id": 3, "name": "Modes", "components": [{"type": "UiModeController"}]})",
    R"({"id": 4, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})",
    R"({"id": 5, "name": "Information", "parent": 4,
      "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"alpha": 0}},
                     {"type": "InfoWindow", "fields": {"canvasGroup": {"object": 5, "component": "CanvasGroup"},
                                                       "textLabel": {"object": 6, "component": "Text"}}}]})",
    R"({"id": 6, "name": "Information Text", "parent": 5, "components": [{"type": "RectTransform"}, {"type": "Text"}]})",
    R"({"id": 7, "name": "Message", "parent": 4,
      "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"alpha": 0}},
                     {"type": "MessageWindow",
                      "fields": {"canvasGroup": {"object": 7, "component": "CanvasGroup"},
                                 "textLabel": {"object": 8, "component": "Text"},
                                 "advanceAction": {"asset": "input/Player.inputactions.json",
                                                   "action": "Player/Interact"}}}]})",
    R"({"id": 8, "name": "Message Text", "parent": 7, "components": [{"type": "RectTransform"}, {"type": "Text"}]})",
    R"({"id": 9, "name": "Talk Spot"})",
});

class WindowSceneTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world exists and the bundled types and
    // content folder are in use when the scene text is read. The step gives the loaded objects a
    // frame to wake in before a test looks them up.
    WindowSceneTest() {
        kWindowScene.Load();
        world.Step();
    }
    // The time scale is static and the pause test ends with it at 0, so it goes back to 1 here for
    // whatever test runs next.
    ~WindowSceneTest() override { engine::Time::SetTimeScale(1.0f); }

    template <class T>
    static engine::Ref<T> Named(const char* name) {
        // The result of Find is dereferenced at once, so the name must be that of an object in
        // kWindowScene.
        return engine::GameObject::Find(name)->GetComponent<T>();
    }

    // The world comes first, so it is built before the content and the save sandbox and outlives
    // both.
    test::EngineWorld world;
    test::BundledContent content;
    test::SaveStoreSandbox save;
};

TEST_F(WindowSceneTest, TheInformationWindowFadesInFullyWhileTheGamePauses) {
    Named<InfoWindow>("Information")->ShowText("The bridge is out.");
    // The window is authored with alpha 0 and must reach 1 although the time scale ends at 0, so a
    // fade that waited on scaled time would fail here.
    world.StepSeconds(1.0);

    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Named<engine::CanvasGroup>("Information")->alpha(), 1.0f);
    EXPECT_EQ(Named<engine::Text>("Information Text")->text(), "The bridge is out.");
}

TEST_F(WindowSceneTest, TheMessageWindowAdvancesOnThePlayersOwnInteractAction) {
    std::vector<MessageLine> lines(2);
    lines[0].text = "Hello there.";
    lines[1].text = "The gate opens at dawn.";
    const auto spot = engine::GameObject::Find("Talk Spot");
    Named<MessageWindow>("Message")->Show(lines, nullptr, &spot->transform(), nullptr);
    world.StepSeconds(0.5);
    EXPECT_EQ(Named<engine::Text>("Message Text")->text(), "Hello there.");

    // The key goes down in one frame and up in the next. The text is read after both, so either
    // frame may turn the page.
    engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(engine::Key::F));
    world.Step();
    engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(engine::Key::F));
    world.Step();

    EXPECT_EQ(Named<engine::Text>("Message Text")->text(), "The gate opens at dawn.");
}

}  // namespace
}  // namespace brenloch
