/*
 * Opens and closes windows and follows their fades through the canvas group's alpha, the raycast
 * flag and the object's active state. The state flag and the events change at the call itself,
 * while fading and deactivation follow as the world is stepped. Further tests interrupt one fade
 * with the opposite call, since a leftover fade could undo the newer one. The rest cover a window
 * without a canvas group, the start-up wiring and the key a window goes by.
 */
#include <gtest/gtest.h>

#include "src/foundation/windows/CanvasAutoDisable.h"
#include "src/foundation/windows/UiWindow.h"
#include "tests/src/foundation/windows/WindowScene.h"

namespace {

using brenloch::UiWindow;
using brenloch::test::window_scene::MakeWindow;

class UiWindowTest : public ::testing::Test {
protected:
    // Steps a full second so the opening fade is over and a test starts from a settled, opaque
    // window.
    engine::Ref<UiWindow> OpenedWindow(const std::function<void(UiWindow&)>& configure = {}) {
        auto window = MakeWindow<UiWindow>("Window", configure);
        window->Open();
        world.StepSeconds(1.0);
        return window;
    }

    brenloch::test::EngineWorld world;
};

TEST_F(UiWindowTest, AwakeTakesGroupAndAddsCanvasAutoDisable) {
    auto window = MakeWindow<UiWindow>("Window");
    EXPECT_EQ(window->canvasGroup, window->GetComponent<engine::CanvasGroup>());
    EXPECT_NE(window->GetComponent<brenloch::CanvasAutoDisable>(), nullptr);

    // The last argument leaves out the canvas group, and the window then doesn't add the
    // auto-disable component either.
    auto bare = MakeWindow<UiWindow>("Bare", {}, false);
    EXPECT_EQ(bare->GetComponent<brenloch::CanvasAutoDisable>(), nullptr);
}

TEST_F(UiWindowTest, OpenActivatesAndFadesInAfterTheDelay) {
    auto window = MakeWindow<UiWindow>("Window", [](UiWindow& w) { w.openDelay = 0.5f; });
    // Starts from transparent and inactive, so that the values below can come only from Open.
    window->canvasGroup->SetAlpha(0.0f);
    window->gameObject().SetActive(false);
    int opened = 0;
    const auto subscription = window->onOpened.Subscribe([&] { ++opened; });

    window->Open();
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_TRUE(window->canvasGroup->blocksRaycasts());
    EXPECT_EQ(opened, 1);
    // 0.4 seconds lie within the 0.5 second delay, so the fade hasn't begun; at 0.9 seconds both
    // delay and fade are over.
    world.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha(), 0.0f);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha(), 1.0f);
}

TEST_F(UiWindowTest, CloseStopsRaycastsAtOnceAndDeactivatesAfterTheFade) {
    auto window = OpenedWindow([](UiWindow& w) { w.closeDelay = 0.5f; });
    int closed = 0;
    const auto subscription = window->onClosed.Subscribe([&] { ++closed; });

    window->Close();
    EXPECT_FALSE(window->isOpen);
    EXPECT_FALSE(window->canvasGroup->blocksRaycasts());
    EXPECT_EQ(closed, 1);
    // The delay of 0.5 seconds has passed but the fade hasn't finished, so the object must still
    // be active.
    world.StepSeconds(0.6);
    EXPECT_TRUE(window->gameObject().activeSelf());
    world.StepSeconds(0.3);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha(), 0.0f);
}

TEST_F(UiWindowTest, ReopenedWhileClosingEndsOpenActiveAndOpaque) {
    auto window = OpenedWindow();
    window->Close();
    world.StepSeconds(0.1);  // within closeDelay + closeDuration

    // The close still under way has to be dropped here, or its end would deactivate the window
    // just opened.
    window->Open();
    world.StepSeconds(1.0);
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha(), 1.0f);
}

TEST_F(UiWindowTest, ClosedWhileOpeningEndsClosed) {
    auto window = MakeWindow<UiWindow>("Window");
    window->Open();
    // One frame puts the opening under way before it is reversed.
    world.Step();
    window->Close();
    world.StepSeconds(1.0);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha(), 0.0f);
}

TEST_F(UiWindowTest, WindowWithoutGroupOnlyChangesItsState) {
    auto window = MakeWindow<UiWindow>("Bare", {}, false);
    window->Close();
    world.StepSeconds(1.0);
    EXPECT_FALSE(window->isOpen);
    // There is nothing to fade without a group, and the object stays active even though the window
    // counts as closed.
    EXPECT_TRUE(window->gameObject().activeSelf());
}

TEST_F(UiWindowTest, StartOpensWhenAskedAndWiresTheButtons) {
    auto openButton = engine::GameObject::Create("Open")->AddComponent<engine::Button>();
    auto closeButton = engine::GameObject::Create("Close")->AddComponent<engine::Button>();
    auto window = MakeWindow<UiWindow>("Window", [&](UiWindow& w) {
        w.openOnStart = true;
        w.openButton = openButton;
        w.closeButton = closeButton;
    });
    // The opening and the button wiring happen at start, so a frame must pass before the clicks.
    world.Step();
    EXPECT_TRUE(window->isOpen);

    closeButton->onClick().Invoke();
    EXPECT_FALSE(window->isOpen);
    openButton->onClick().Invoke();
    EXPECT_TRUE(window->isOpen);
}

TEST_F(UiWindowTest, KeyIsTheNameOrElseTheClassName) {
    auto named = MakeWindow<UiWindow>("A", [](UiWindow& w) { w.windowName = "Settings"; });
    auto unnamed = MakeWindow<UiWindow>("B");
    EXPECT_EQ(named->Key(), "Settings");
    EXPECT_EQ(unnamed->Key(), "UiWindow");
}

}  // namespace
