/*
 * Checks the screens that lead back to another window, along with a credits roll and a component
 * that opens a list of windows. A test builds its screen with the references it needs, registers
 * it with a window manager beside a home window and a second target, opens it, and feeds input
 * frame by frame. The outcome is read from the windows' open flags, the scroll positions or the
 * order of opening events. The manager has to hold both the screen and its target before input is
 * sent, because the screens are given no direct reference to the window they lead to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "src/ui/menus/AutoScrollWindow.h"
#include "src/ui/menus/BackActionWindow.h"
#include "src/ui/menus/CreditsScroll.h"
#include "src/ui/menus/PulseWindow.h"
#include "src/ui/menus/ReturnWindow.h"
#include "src/ui/menus/WindowOpener.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/src/ui/windows/WindowsFixture.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;

// A home window and a window manager that also holds the screen under test.
class ReturnScreensTest : public test::windows::WindowsFixture {
protected:
    template <class W>
    engine::Ref<W> MakeScreen(const std::function<void(W&)>& configure = {}) {
        // The screen is made first because the manager takes its complete list of windows at once.
        auto screen = test::window_scene::MakeWindow<W>("Screen", configure);
        MakeWindowManager({home, screen, other});
        return screen;
    }
    // A scroll view whose content is four times the viewport's height.
    static engine::Ref<engine::ScrollRect> MakeScrollView() {
        auto view = engine::GameObject::Create("Scroll View");
        auto& viewport = engine::RectTransform::Require(*view);
        viewport.SetSizeDelta({100.0f, 100.0f});
        auto scroll = view->AddComponent<engine::ScrollRect>();
        auto content = engine::GameObject::Create("Content");
        auto& contentRect = engine::RectTransform::Require(*content);
        contentRect.SetParent(&viewport, false);
        // With the pivot on the top edge, the extra height extends downwards from the top of the
        // content.
        contentRect.SetPivot({0.5f, 1.0f});
        // 400 units of content in a viewport of 100 leave 300 units of travel, so a normalized
        // position of 0.5 means 150 units scrolled.
        contentRect.SetSizeDelta({100.0f, 400.0f});
        scroll->SetContent(&contentRect);
        return scroll;
    }
    void Press(Key key) {
        Frame({InputEvent::KeyDown(key)});
        Frame({InputEvent::KeyUp(key)});
    }

    // These initializers run before any test body, so both windows are ready when a manager is
    // made. The first bears the name that return screens go to unless configured otherwise.
    engine::Ref<UiWindow> home = MakeNamedWindow(std::string(WindowNames::kHome));
    engine::Ref<UiWindow> other = MakeNamedWindow("Elsewhere");
};

TEST_F(ReturnScreensTest, AutoScrollRunsFromTopToBottomInTenSecondsUnlessPaused) {
    // The key presses below show the bindings: Enter triggers the "Advance" action and B triggers
    // "Back".
    auto screen = MakeScreen<AutoScrollWindow>([this](AutoScrollWindow& made) {
        made.scrollView = MakeScrollView();
        made.pauseAction = WindowAction("Advance");
        made.backAction = WindowAction("Back");
    });
    screen->Open();
    // Position 1 is the top of the content and 0 the bottom.
    EXPECT_FLOAT_EQ(screen->scrollView->verticalNormalizedPosition(), 1.0f);
    world.StepSeconds(5.0);
    // Five of the ten seconds give half the travel. The tolerance of 0.02 corresponds to 0.2
    // seconds of scrolling.
    EXPECT_NEAR(screen->scrollView->verticalNormalizedPosition(), 0.5f, 0.02f);

    Press(Key::Enter);
    EXPECT_TRUE(screen->paused);
    // Read after both frames of the key press, so any movement before the pause took hold is
    // already included.
    const float paused = screen->scrollView->verticalNormalizedPosition();
    world.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(screen->scrollView->verticalNormalizedPosition(), paused);
    Press(Key::Enter);
    // About half the travel is left, which takes 5 seconds. The other 3 show that the position
    // stops at 0 and does not run past it.
    world.StepSeconds(8.0);
    EXPECT_FLOAT_EQ(screen->scrollView->verticalNormalizedPosition(), 0.0f);

    // Paused or not, Escape and the back action return home.
    EXPECT_TRUE(screen->TogglePause());
    for (const Key key : {Key::Escape, Key::B}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The previous round left the home window open. Without this close, the last check would
        // pass even if the key did nothing.
        home->Close();
        screen->Open();
        Press(key);
        EXPECT_FALSE(screen->isOpen);
        EXPECT_TRUE(home->isOpen);
    }
}

TEST_F(ReturnScreensTest, CreditsMoveUpFasterOrSlowerWithTheArrowsAndSpaceStopsThem) {
    auto content = engine::GameObject::Create("Credits");
    auto& rect = engine::RectTransform::Require(*content);
    auto credits = test::window_scene::MakeComponent<CreditsScroll>(
        "Roll", [&](CreditsScroll& made) { made.content = &rect; });
    // The roll moves at 20 units per second. Up adds 100 and Down subtracts 100, giving 120 and
    // -80, and both together cancel out to 20 again.
    const struct {
        const char* name;
        std::vector<Key> held;
        float unitsPerSecond;
    } cases[] = {{"none", {}, 20.0f},
                 {"up", {Key::UpArrow}, 120.0f},
                 {"down", {Key::DownArrow}, -80.0f},
                 {"both", {Key::UpArrow, Key::DownArrow}, 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Key key : c.held)
            engine::InputSystem::QueueEvent(InputEvent::KeyDown(key));
        // The key events take effect in this step, before the starting position is read, so the
        // keys are held for the whole measured second.
        world.Step();
        const float before = rect.anchoredPosition().y;
        // Fifty frames of 0.02 s.
        world.Step(50);
        // Fifty frames of 0.02 s make one second, so the distance covered equals the speed in
        // units per second.
        EXPECT_NEAR(rect.anchoredPosition().y - before, c.unitsPerSecond, 0.01f);
        for (const Key key : c.held)
            engine::InputSystem::QueueEvent(InputEvent::KeyUp(key));
        // Lets the releases take effect, so no key is still held when the next case starts.
        world.Step();
    }
    Frame({InputEvent::KeyDown(Key::Space)});
    Frame({InputEvent::KeyUp(Key::Space)});
    EXPECT_FALSE(credits->running);
    const float stopped = rect.anchoredPosition().y;
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, stopped);
    // The toggle returns the new state, so true means the roll is running again.
    EXPECT_TRUE(credits->ToggleRunning());
}

TEST_F(ReturnScreensTest, AReturnScreenGoesHomeOnAClickOrTheReleasedActionOnlyWhileOpen) {
    auto screen =
        MakeScreen<ReturnWindow>([this](ReturnWindow& made) { made.returnAction = WindowAction("Back"); });
    // A full click while the screen is still closed must not open the home window.
    Frame({InputEvent::MouseButtonDown(engine::MouseButton::Left)});
    Frame({InputEvent::MouseButtonUp(engine::MouseButton::Left)});
    EXPECT_FALSE(home->isOpen);

    screen->Open();
    // The mouse acts on the button going down, while the action further on acts only on its
    // release.
    Frame({InputEvent::MouseButtonDown(engine::MouseButton::Left)});
    EXPECT_FALSE(screen->isOpen);
    EXPECT_TRUE(home->isOpen);
    // Releases the button so that it is not still held when the screen opens again.
    Frame({InputEvent::MouseButtonUp(engine::MouseButton::Left)});

    home->Close();
    screen->Open();
    Frame({InputEvent::KeyDown(Key::B)});
    EXPECT_TRUE(screen->isOpen);
    Frame({InputEvent::KeyUp(Key::B)});
    EXPECT_FALSE(screen->isOpen);
    EXPECT_TRUE(home->isOpen);
}

TEST_F(ReturnScreensTest, AReopenedPulseWindowPulsesOncePerClickForOneFrame) {
    auto screen = MakeScreen<PulseWindow>([](PulseWindow& made) {
        made.pulseButton = engine::GameObject::Create("Pulse")->AddComponent<engine::Button>();
    });
    screen->Open();
    screen->Close();
    // Closing takes time to deactivate the object. The assertion below makes sure the window is
    // really reactivated on reopening, not merely marked open.
    world.StepSeconds(0.5);
    ASSERT_FALSE(screen->gameObject().activeSelf());
    screen->Open();
    int pulsesSeen = 0;
    screen->pulseButton->onClick().Invoke();
    EXPECT_TRUE(screen->pulse);
    // The flag is sampled before each step: it is set in the first round, cleared by the step, and
    // unset in the other two, which gives a count of 1.
    for (int frame = 0; frame < 3; ++frame) {
        pulsesSeen += screen->pulse ? 1 : 0;
        world.Step();
    }
    EXPECT_EQ(pulsesSeen, 1);
    EXPECT_FALSE(screen->pulse);
}

TEST_F(ReturnScreensTest, BackLeadsToTheConfiguredWindowAndIsIgnoredWhileClosed) {
    auto screen = MakeScreen<BackActionWindow>([this](BackActionWindow& made) {
        made.backAction = WindowAction("Back");
        made.targetWindowName = "Elsewhere";
    });
    // Both ways back are tried on the closed screen, and neither may open the target.
    Press(Key::Escape);
    Press(Key::B);
    EXPECT_FALSE(other->isOpen);
    screen->Open();
    Press(Key::Escape);
    EXPECT_FALSE(screen->isOpen);
    EXPECT_TRUE(other->isOpen);
}

TEST_F(ReturnScreensTest, AWindowOpenerOpensItsWindowsInOrder) {
    // The manager lists the home window first while the opener names it last, so the expected
    // order can only come from the opener's own list.
    MakeWindowManager({home, other});
    std::vector<std::string> order;
    const auto subscription = home->onOpened.Subscribe([&order] { order.push_back("Home"); });
    const auto subscription2 = other->onOpened.Subscribe([&order] { order.push_back("Elsewhere"); });
    auto opener = test::window_scene::MakeComponent<WindowOpener>("Opener", [](WindowOpener& made) {
        made.windowNames = {"Elsewhere", std::string(WindowNames::kHome)};
    });
    opener->OpenAll();
    EXPECT_EQ(order, (std::vector<std::string>{"Elsewhere", "Home"}));
}

}  // namespace
}  // namespace brenloch
